#pragma once
// SuccScreen: the success pop-up; its next button may show an interstitial before the next level.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/UISingletonScreen.h"

namespace GGame {

class GamePlay;

class SuccScreen : public UISingletonScreen<SuccScreen> {
public:
  explicit SuccScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  eng::Ref<eng::ui::Text> LevelText;
  eng::Ref<eng::GameObject> TouchMask;

  void Start() override;
  void NextLevel();
  /// Listener of a coin fly's end.
  void CoinFlyEnd();
  void ClickVideo() {}
  void ClickNextLevel();
};

}  // namespace GGame
