#pragma once
// Screen services that do nothing, as a game without audio, analytics and ads: no interstitial is allowed and a
// rewarded video is not watched. A fixture overrides the calls it records.
#include <string_view>

#include "ui/ScreenServices.h"

namespace GGame::test {

class SilentScreenServices : public ScreenServices {
public:
  void PlayButtonSound() override {}
  void PlaySound(std::string_view, float) override {}
  void DE_Shop() override {}
  void PE_ClickShop(int) override {}
  void PE_ResetClick(int) override {}
  void PE_CompleteReplaypageTimes(int) override {}
  void DE_Sound() override {}
  void DE_Vibrate() override {}
  bool CanPlayInterstitial(int) override { return false; }
  void ShowInterstitial(AdCallback done) override {
    if (done) done(false, false, Advertiser::AdMob);
  }
  void PlayedInterstitialAds(int) override {}
  void ShowRewardedVideo(AdCallback done, AdPlacement) override {
    if (done) done(false, false, Advertiser::AdMob);
  }
  void SetLastRewardVideoLevel(int) override {}
};

}  // namespace GGame::test
