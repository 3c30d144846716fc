#pragma once
// AnimationEventReceiver: implemented by behaviours that react to animation events. An event goes to every
// active and enabled behaviour on the animator's object that implements it.
#include <string_view>

namespace eng {

class AnimationEventReceiver {
public:
  virtual ~AnimationEventReceiver() = default;
  /// Returns true when `handler` names one of this behaviour's operations (and it ran).
  virtual bool HandleAnimationEvent(std::string_view handler) = 0;
};

}  // namespace eng
