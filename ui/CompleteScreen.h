#pragma once
// CompleteScreen: the short completion pop-up; when its animation ends it may show an interstitial, then the
// next level.
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class CompleteScreen : public UIScreen {
public:
    eng::Ref<eng::ui::Text> LevelText;

    void Start() override;
    void OnAnimFinish() { Dismiss(); }
    void Dismiss();
    void NextLevel();
};

}  // namespace GGame
