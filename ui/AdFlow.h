#pragma once
// AdFlow: the ad and analytics steps the result, revive and reward screens share. Ads go through ScreenServices;
// analytics reports run on the live GAWrapper and are skipped without one.
#include <functional>

#include "analytics/AdTypes.h"
#include "analytics/GAWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/ScreenServices.h"

namespace GGame::AdFlow {

template <class F>
void Report(F&& report) {
  if (GAWrapper* ga = GAWrapper::Instance()) report(*ga);
}

/// Shows an interstitial when one is allowed for `level`; on success reports PlayedInterstitialAds and `onShown`.
/// `next` runs in every case, from the callback or at once. `logPlayAds` writes the line "Play ads" first.
void Interstitial(int level, std::function<void(GAWrapper&)> onShown, std::function<void()> next,
                  bool logPlayAds = false);
/// Asks for a rewarded video; `done(true)` only when the request succeeded and the reward was earned.
void Rewarded(AdPlacement placement, std::function<void(bool earned)> done);
/// Whether asking for a rewarded video for placement now plays one (tests replace the check through ReadyCheck()).
bool IsRewardedReady(AdPlacement placement);
std::function<bool(AdPlacement)>& ReadyCheck();
/// Starts loading a rewarded video for placement, so that IsRewardedReady turns true once it has loaded.
void LoadRewarded(AdPlacement placement);

/// The video button of a reward pop-up (coins, a skin): the click sound, then the video. Once it is earned, and
/// the pop-up is still there, the video's level is recorded and reported through `report`, the pending "no
/// thanks" button is called off and hidden, the touch mask blocks the screen and `earned` gives the reward.
template <class Popup>
void RewardPopupVideo(Popup& popup, AdPlacement placement, void (GAWrapper::*report)(int),
                      std::function<void(Popup&)> earned) {
  ScreenServices::Current().PlayButtonSound();
  Rewarded(placement, [self = eng::Ref<Popup>(&popup), report, earned = std::move(earned)](bool ok) {
    Popup* live = self.Get();
    if (!ok || !live) return;
    const int level = live->game.CurrentLevel;
    ScreenServices::Current().SetLastRewardVideoLevel(level);
    Report([level, report](GAWrapper& ga) { (ga.*report)(level); });
    live->CancelInvoke(Popup::kShowNoThank);
    if (live->BtnNoThank) live->BtnNoThank->SetActive(false);
    if (live->TouchMask) live->TouchMask->SetActive(true);
    earned(*live);
  });
}

}  // namespace GGame::AdFlow
