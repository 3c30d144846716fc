#pragma once
// UIRectLayout: keeps a right-anchored rectangle clear of the sensor notch on phones that have one.
#include "engine/core/Behaviour.h"

namespace GGame {

class UIRectLayout : public eng::Behaviour {
public:
  /// Units the upper edge moves down on a notched phone.
  static constexpr float kNotchInset = 44.0f;
  void Awake() override;
};

}  // namespace GGame
