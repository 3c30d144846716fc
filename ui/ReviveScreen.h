#pragma once
// ReviveScreen: a revive offer with an 8 s countdown bar. Open (sub-animations stopped until the opening
// animation ends) -> counting (pausable while a retry video runs) -> closing (once) -> closed: a retry restarts
// the level, otherwise the completion pop-up opens and the level number goes up.
// Without an Anim the closing step finishes at once (OnAnimClose runs from Close).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/UIScreen.h"

namespace GGame {

class ReviveScreen : public UIScreen {
public:
    static constexpr float kCountdownSeconds = 8.0f;
    static constexpr float kNoThankDelay = 2.0f;
    static constexpr const char* kShowNoThank = "ShowNoThank";
    static constexpr const char* kCloseState = "Close";

    eng::Ref<eng::Animator> Anim;
    std::vector<eng::Ref<eng::Animator>> SubAnims;
    eng::Ref<eng::ui::Image> CountdownBar;
    eng::Ref<eng::GameObject> BtnNoThank;
    bool m_isRetry = false;
    bool m_isClose = false;
    eng::Tween m_tweener;

    void Start() override;

    void ShowNoThank();
    void OnCountdownEnd() { Close(); }
    void Close();
    void OnAnimOpen();
    void OnAnimClose();
    void OnClickNoThank() { Close(); }
    void OnClickRetry();

protected:
    /// Runs on every step of the countdown tween.
    virtual void OnCountdownStep() {}
    virtual void OnClosing() {}
    /// What a closed pop-up without a retry does.
    virtual void CloseWithoutRetry();
};

}  // namespace GGame
