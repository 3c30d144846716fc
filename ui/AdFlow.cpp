/*
 * Puts ads between a screen and what follows it. Interstitial calls next whether the ad was
 * refused, failed or shown, so play goes on; Rewarded boils the result down to one flag.
 */
#include "ui/AdFlow.h"

#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "ui/ScreenServices.h"

namespace GGame::AdFlow {

void Interstitial(int level, std::function<void(GAWrapper&)> onShown, std::function<void()> next, bool logPlayAds) {
  ScreenServices& services = ScreenServices::Current();
  if (!services.CanPlayInterstitial(level)) {
    next();
    return;
  }
  if (logPlayAds) spdlog::info("Play ads");
  services.ShowInterstitial([level, onShown = std::move(onShown), next = std::move(next)](bool ok, bool, Advertiser) {
    if (ok) {
      ScreenServices::Current().PlayedInterstitialAds(level);
      if (onShown) Report(onShown);
    }
    next();
  });
}

// Both flags are needed: an ad that ran without earning the reward reports false.
void Rewarded(AdPlacement placement, std::function<void(bool earned)> done) {
  ScreenServices::Current().ShowRewardedVideo(
      [done = std::move(done)](bool ok, bool rewarded, Advertiser) { done(ok && rewarded); }, placement);
}

// Returned by reference so that a caller can replace the check; an empty one makes IsRewardedReady
// false.
std::function<bool(AdPlacement)>& ReadyCheck() {
  static std::function<bool(AdPlacement)> check = [](AdPlacement p) {
    return Ads::Instance() && Ads::Instance()->CanShowRewardedVideo(p);
  };
  return check;
}

void LoadRewarded(AdPlacement placement) {
  if (Ads* ads = Ads::Instance()) ads->LoadRewardedVideo(placement);
}

bool IsRewardedReady(AdPlacement placement) { return ReadyCheck() && ReadyCheck()(placement); }

}  // namespace GGame::AdFlow
