#include "ui/SkinReward.h"

#include "engine/core/Engine.h"
#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AdFlow.h"
#include "ui/ScreenServices.h"
#include "ui/VideoButton.h"

namespace GGame {

void SkinReward::Start() {
  if (TouchMask) TouchMask->SetActive(false);
  if (BtnNoThank) BtnNoThank->SetActive(false);
  m_skinId = game.LevelData.RewardCarSkin;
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
  AdFlow::RewardPopupVideo<SkinReward>(*this, AdPlacement::CarSkin, &GAWrapper::PE_CarSkinClick, [](SkinReward& popup) {
    Game::User().PlayerSkin.SetValue(popup.m_skinId);
    popup.NextLevel();
  });
}

void SkinReward::OnClickNoThank() {
  ScreenServices::Current().PlayButtonSound();
  if (TouchMask) TouchMask->SetActive(true);
  NextLevel();
}

void SkinReward::NextLevel() {
  // The screen manager's copy lives in its pop-up layer, not in the reward scene, so it simply goes.
  if (gameObject().scene().name() != kSceneName) {
    eng::Destroy(gameObject());
    return;
  }
  game.CloseSkinReward();
}

}  // namespace GGame
