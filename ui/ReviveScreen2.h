#pragma once
// ReviveScreen2: the revive offer with a number countdown and an enemy that fires when the offer is declined.
#include "engine/ui/Text.h"
#include "ui/ReviveScreen.h"

namespace GGame {

class ReviveScreen2 : public ReviveScreen {
public:
  using ReviveScreen::ReviveScreen;

  static constexpr const char* kFireTrigger = "Fire";
  static constexpr const char* kOnEnemyShootEnd = "OnEnemyShootEnd";

  eng::Ref<eng::ui::Text> CountdownText;
  eng::Ref<eng::Animator> EnemyAni;
  float EnemyFireDura = 2.0f;  ///< seconds from the shot to the next level
  eng::Ref<eng::GameObject> TouchMask;

  /// Whole seconds left, rounded up from the bar's fill: 8, 7, ..., 1, and 0 only at the very end.
  void UpdateCountdown();
  void OnEnemyShootEnd();
  void NextLevel();

protected:
  void OnCountdownStep() override { UpdateCountdown(); }
  void OnClosing() override;
  void CloseWithoutRetry() override;
};

}  // namespace GGame
