#pragma once
// MainScreen: the hall. Lists the islands (LevelItem children) and carries a settings button.
#include "ui/UIScreen.h"

namespace GGame {

class MainScreen : public UIScreen {
public:
    static constexpr const char* kSettingsButton = "settings";

    bool NeedClickToStart = false;

    void Awake() override;

    /// Plays level lv when it is not above the current island number; otherwise nothing.
    void OnClickLevel(int lv);
    void ClickSetting();

    // Template hooks with nothing to do in the island game.
    void RefreshLevelList() {}
    void ShowLockLevelToast() {}
    void ToastEnd() {}
};

}  // namespace GGame
