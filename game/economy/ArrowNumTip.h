#pragma once
// ArrowNumTip: a small floating number: "+5" with the state "Add" for a gain, "-5" with "Sub" otherwise (0 shows
// "-0"). The end of its animation destroys it.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
namespace ui {
class Text;
}
}  // namespace eng

namespace GGame {

class ArrowNumTip : public eng::Behaviour, public eng::AnimationEventReceiver {
public:
  static constexpr const char* kAddState = "Add";
  static constexpr const char* kSubState = "Sub";
  static constexpr const char* kEndEvent = "OnAnimEnd";

  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::ui::Text> AddText;
  eng::Ref<eng::ui::Text> SubText;

  void SetNum(int v);
  void OnAnimEnd();
  bool HandleAnimationEvent(std::string_view handler) override;
};

}  // namespace GGame
