#pragma once
// MainScreen: the hall. Lists the islands (LevelItem children) and carries a settings button and a close button
// that goes back to the island being played.
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class MainScreen : public UIScreen {
public:
  explicit MainScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr const char* kSettingsButton = "settings";
  static constexpr const char* kCloseButton = "close";

  bool NeedClickToStart = false;

  void Awake() override;

  /// Island number lv is one the player may go to: the first, or one whose port has been paid in full.
  static bool IslandOpened(int lv);
  /// Back to play: on the current island as it was, or sailing to another opened island as its gate does; an
  /// island not yet opened does nothing.
  void OnClickLevel(int lv);
  void ClickSetting();
  /// Back to playing the current island, as it was.
  void ClickClose();

  // Template hooks with nothing to do in the island game.
  void RefreshLevelList() {}
  void ShowLockLevelToast() {}
  void ToastEnd() {}
};

}  // namespace GGame
