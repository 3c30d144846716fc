/*
 * Gives the screens one replaceable object for sound, analytics and ad calls. Current() reads a
 * shared slot that starts out pointing at Game(), and an Override swaps the pointer in that slot
 * for as long as it lives.
 */
#include "ui/ScreenServices.h"

#include <string>
#include <utility>

#include "ads/Ads.h"
#include "analytics/GAWrapper.h"
#include "audio/AudioManager.h"

namespace GGame {

namespace {
class GameScreenServices final : public ScreenServices {
public:
  void PlayButtonSound() override {
    if (AudioManager* a = AudioManager::Instance()) a->PlayButtonSound();
  }
  void PlaySound(std::string_view clip, float volume) override {
    if (AudioManager* a = AudioManager::Instance()) a->PlaySound(std::string(clip), volume);
  }
  void DE_Shop() override {
    if (GAWrapper* g = GAWrapper::Instance()) g->DE_Shop();
  }
  void PE_ClickShop(int level) override {
    if (GAWrapper* g = GAWrapper::Instance()) g->PE_ClickShop(level);
  }
  void PE_ResetClick(int level) override {
    if (GAWrapper* g = GAWrapper::Instance()) g->PE_ResetClick(level);
  }
  void PE_CompleteReplaypageTimes(int level) override {
    if (GAWrapper* g = GAWrapper::Instance()) g->PE_CompleteReplaypageTimes(level);
  }
  void DE_Sound() override {
    if (GAWrapper* g = GAWrapper::Instance()) g->DE_Sound();
  }
  void DE_Vibrate() override {
    if (GAWrapper* g = GAWrapper::Instance()) g->DE_Vibrate();
  }
  bool CanPlayInterstitial(int level) override {
    return Ads::Instance() && Ads::Instance()->CanPlayInterstitial(level);
  }
  void ShowInterstitial(AdCallback done) override {
    // With no ad manager done is dropped uncalled, unlike in ShowRewardedVideo.
    if (Ads* ads = Ads::Instance()) ads->ShowInterstitial(std::move(done));
  }
  void PlayedInterstitialAds(int level) override {
    if (Ads* ads = Ads::Instance()) ads->PlayedInterstitialAds(level);
  }
  void ShowRewardedVideo(AdCallback done, AdPlacement placement) override {
    // The callback is moved only in the branch that has a manager, so the other branch can still
    // call it.
    if (Ads* ads = Ads::Instance()) ads->ShowRewardedVideo(std::move(done), placement);
    else if (done) done(false, false, Advertiser::AdMob);
  }
  void SetLastRewardVideoLevel(int level) override {
    if (Ads* ads = Ads::Instance()) ads->LastRewardVideoLevel = level;
  }
};

// Returns the pointer itself by reference so that Override can reassign it. The static is set on
// first use, which makes Game() ready by then whatever the order of start-up.
ScreenServices*& CurrentSlot() {
  static ScreenServices* current = &ScreenServices::Game();
  return current;
}
}  // namespace

ScreenServices& ScreenServices::Current() { return *CurrentSlot(); }

ScreenServices& ScreenServices::Game() {
  static GameScreenServices services;
  return services;
}

// The old pointer is saved before the slot is overwritten. Only the address of services is kept,
// so that object must outlive the override, and nested overrides must end in reverse order for
// each to restore the right one.
ScreenServices::Override::Override(ScreenServices& services) : previous_(CurrentSlot()) { CurrentSlot() = &services; }

ScreenServices::Override::~Override() { CurrentSlot() = previous_; }

}  // namespace GGame
