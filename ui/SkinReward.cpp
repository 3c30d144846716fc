#include "ui/SkinReward.h"

#include "engine/core/Engine.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/ScreenLinks.h"
#include "ui/VideoButton.h"

namespace GGame {

void SkinReward::Start() {
    if (TouchMask) TouchMask->SetActive(false);
    if (BtnNoThank) BtnNoThank->SetActive(false);
    GamePlay* game = GamePlay::Instance();
    m_skinId = game ? game->LevelData.RewardCarSkin : 0;
    if (CarSkinParent)
        for (eng::Transform* child : CarSkinParent->children()) eng::Destroy(child->gameObject());
    // Without a video to offer, declining is the only choice, so it shows at once.
    if (!VideoButton || !VideoButton->IsEnable()) ShowNoThank();
    Invoke(kShowNoThank, kNoThankDelay, [this] { ShowNoThank(); });
}

void SkinReward::ShowNoThank() {
    if (BtnNoThank) BtnNoThank->SetActive(true);
}

void SkinReward::OnClickGet() {
    CallLink(ScreenLinks::Current().PlayButtonSound);
    AdFlow::Rewarded(AdPlacement::CarSkin, [self = eng::Ref<SkinReward>(this)](bool earned) {
        SkinReward* live = self.Get();
        if (!earned || !live) return;
        const int level = AdFlow::Level();
        CallLink(ScreenLinks::Current().SetLastRewardVideoLevel, level);
        AdFlow::Report([level](GAWrapper& ga) { ga.PE_CarSkinClick(level); });
        live->CancelInvoke(kShowNoThank);
        if (live->BtnNoThank) live->BtnNoThank->SetActive(false);
        if (live->TouchMask) live->TouchMask->SetActive(true);
        Game::User().PlayerSkin.SetValue(live->m_skinId);
        live->NextLevel();
    });
}

void SkinReward::OnClickNoThank() {
    CallLink(ScreenLinks::Current().PlayButtonSound);
    if (TouchMask) TouchMask->SetActive(true);
    NextLevel();
}

void SkinReward::NextLevel() {
    // The screen manager's copy lives in its pop-up layer, not in the reward scene, so it simply goes.
    if (gameObject().scene().name() != kSceneName) {
        eng::Destroy(gameObject());
        return;
    }
    if (GamePlay* game = GamePlay::Instance()) game->CloseSkinReward();
}

}  // namespace GGame
