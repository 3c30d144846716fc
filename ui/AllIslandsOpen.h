#pragma once
// AllIslandsOpen: the moment every opening of every island is done. A banner says so for a few seconds; it never
// takes touches, so play goes on under it. The moment is stored ("AllIslandsOpenShown"), so it comes once per
// profile, and traced as "all_islands_open".
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/Season.h"

namespace eng {
class GameObject;
}

namespace GGame {

class AllIslandsOpen : public eng::Behaviour {
public:
  static constexpr const char* kShownKey = Season::kMomentShownKey;
  static constexpr float kShowSeconds = 4.0f;

  eng::Ref<eng::GameObject> banner;  ///< hidden until the moment, then shown for kShowSeconds

  void Update() override;

private:
  float shownFor_ = -1.0f;  ///< seconds the banner has been up; negative while it waits for the moment
};

}  // namespace GGame
