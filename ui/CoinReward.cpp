/*
 * The level's coins are paid out once, or three times over after a rewarded video. Both buttons
 * lead through FlyCoinsCo to the coin burst, whose end event comes back to CoinFlyEnd; there
 * m_playAds decides between an interstitial and going straight on.
 */
#include "ui/CoinReward.h"

#include <fmt/format.h>

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/CoinFly.h"
#include "ui/ScreenServices.h"

namespace GGame {

void CoinReward::Start() {
  if (LevelText) LevelText->text = fmt::format("Level {}", game.CurrentLevel);
  // 20 collected coins give 3 * 20 + 300 = 360, or 1080 with the video.
  m_coin = BaseCoins(game.CoinCollected);
  if (CoinText) CoinText->text = fmt::format("+{}", m_coin);
  if (TouchMask) TouchMask->SetActive(false);
  if (CoinFly) {
    CoinFly->CoinUi = CoinUI;
    CoinFly->onCoinFlyEnd.Add([self = eng::Ref<CoinReward>(this)] {
      if (self) self->CoinFlyEnd();
    });
  }
  if (BtnNoThank) BtnNoThank->SetActive(false);
  // Invoked under a name so that RewardPopupVideo can cancel it once the video is earned.
  Invoke(kShowNoThank, 0.0f, [this] { ShowNoThank(); });
}

void CoinReward::ShowNoThank() {
  if (BtnNoThank) BtnNoThank->SetActive(true);
}

void CoinReward::OnOpenAnimFinish() {
  if (ScreenAnim) ScreenAnim->setEnabled(false);
}

void CoinReward::OnClickGet() {
  // m_playAds stays false on this path, so an earned video is not followed by an interstitial.
  AdFlow::RewardPopupVideo<CoinReward>(*this, AdPlacement::Coin, &GAWrapper::PE_GoldClick, [](CoinReward& popup) {
    popup.StartRoutine(popup.FlyCoinsCo(kVideoMultiplier * popup.m_coin));
  });
}

void CoinReward::OnClickNoThank() {
  ScreenServices::Current().PlayButtonSound();
  if (TouchMask) TouchMask->SetActive(true);
  // Set before the coins fly, because CoinFlyEnd reads it when they have landed.
  m_playAds = true;
  StartRoutine(FlyCoinsCo(m_coin));
}

eng::Routine CoinReward::FlyCoinsCo(int coin) {
  if (Anim) Anim->Play(kGetState);
  ScreenServices::Current().PlaySound(kAppearSound, 1.0f);
  co_await eng::Wait(kFlyDelay);
  if (CoinFly) CoinFly->FlyCoin(coin);
}

void CoinReward::CoinFlyEnd() {
  if (TouchMask) TouchMask->SetActive(false);
  if (m_playAds) OnCloseWithAds();
  else NextLevel();
}

void CoinReward::OnCloseWithAds() {
  const int level = game.CurrentLevel;
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_SuccessPageInterstitialOnClickNext(level); },
      [self = eng::Ref<CoinReward>(this)] {
        if (self) self->NextLevel();
      },
      true);
}

void CoinReward::NextLevel() { game.CloseCoinReward(); }

}  // namespace GGame
