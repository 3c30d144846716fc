#pragma once
// MainScreen: the hall. Lists the islands (LevelItem children) and carries a settings button and a close button
// that goes back to the island being played.
#include "ui/UIScreen.h"

namespace GGame {

class MainScreen : public UIScreen {
public:
  static constexpr const char* kSettingsButton = "settings";
  static constexpr const char* kCloseButton = "close";

  bool NeedClickToStart = false;

  void Awake() override;

  /// Plays level lv when it is not above the current island number; otherwise nothing.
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
