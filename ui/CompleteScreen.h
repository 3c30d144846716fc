#pragma once
// CompleteScreen: the short completion pop-up; when its animation ends it may show an interstitial, then the
// next level.
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class CompleteScreen : public UIScreen, public eng::AnimationEventReceiver {
public:
  explicit CompleteScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  /// The animation event that ends the pop-up's animation.
  static constexpr const char* kAnimFinishEvent = "OnAnimFinish";

  eng::Ref<eng::ui::Text> LevelText;

  void Start() override;
  void OnAnimFinish() { Dismiss(); }
  void Dismiss();
  void NextLevel();
  bool HandleAnimationEvent(std::string_view handler) override;
};

}  // namespace GGame
