#pragma once
// GameScreen: the in-game HUD. In the island game it shows the island view group, the reset and settings
// buttons and the coin counter; the skip, back and shop buttons keep their template operations.
//
// Buttons under the HUD are found by object name when it wakes (kResetButton, kSettingsButton, ...), so scene
// data only has to name them.
#include <string>

#include "engine/core/Behaviour.h"
#include "ui/UIScreen.h"

namespace eng {
class Animator;
namespace ui {
class Text;
}
}  // namespace eng

namespace GGame {

class GamePlay;

class GuideScreen;

class GameScreen : public UIScreen {
public:
  explicit GameScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr const char* kResetButton = "reset";
  static constexpr const char* kSettingsButton = "settings";
  static constexpr const char* kSkipButton = "skip";
  static constexpr const char* kBackButton = "back";
  static constexpr const char* kShopButton = "shop";
  /// Reset button animator state played from its start after each press.
  static constexpr const char* kClickState = "Click";
  static constexpr const char* kResetLog = "reset game";

  eng::Ref<eng::ui::Text> LevelText;
  eng::Ref<eng::GameObject> IdleScreen;  ///< the island view group
  eng::Ref<eng::Animator> BtnReset;      ///< animator of the reset button
  bool m_first = true;
  float m_startGuideTime = 0;
  eng::Ref<GGame::GuideScreen> Guide;
  eng::Ref<eng::GameObject> Guide1;
  eng::Ref<eng::GameObject> CoinUI;  ///< the HUD's coin counter; its behaviour comes with the economy

  void Awake() override;

  /// Shows the island view and the reset button; after a level load, a reset, and when revive screens close.
  void OnGameStart();
  void OnStartGame();
  /// Hides the HUD.
  void Hide();
  void OnClickSkin();
  void OnClickSetting();
  void OnClickBack();
  void OnClickSkip();
  /// Ignored in the result state; may show an interstitial above island 3 without waiting for it.
  void OnClickReset();
  /// Ends the level as a success.
  void OnCountDownFinished();

  // Template hooks with nothing to do in the island game.
  void ResetControl() {}
  void HideStartGuide() {}
  void OnGameRunning() {}
  void Show() {}
  void ShowScoreTip() {}
  void OnGameFinished() {}
  void ShowSkinButton() {}
  void HideSkinButton(bool) {}
  void SetScore(int) {}
  void SetLevel(int) {}
  void SetProgresss(float, bool) {}
  void PlayResetNotify() {}
  void OnShowShop() {}
  void OnCloseShop() {}
  void StartCoundown() {}
  void OnClickStart() {}

private:
  void ShowResetInterstitial(int level);
};

}  // namespace GGame
