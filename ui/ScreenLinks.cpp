/*
 * Fills the shared table of service calls and reports its gaps. BindScreenLinks stores a callable
 * in each entry of ScreenLinks::Current(), most of them built by On, which fetches the service
 * when the entry is called and not when it is bound. CanPlayInterstitial and ShowRewardedVideo are
 * written out by hand because their callers are owed an answer even without an ad manager.
 */
#include "ui/ScreenLinks.h"

#include <string>

#include "ads/Ads.h"
#include "analytics/GAWrapper.h"
#include "audio/AudioManager.h"

namespace GGame {

namespace {
// Wraps an operation on a service so that it runs only while the service exists.
template <class Service, class Operation>
auto On(Operation operation) {
  // The generic lambda lets one helper serve entries with different parameters, from none to a
  // clip and a volume. A skipped call yields no value, so On suits only entries that return void.
  return [operation](auto&&... args) {
    if (Service* service = Service::Instance()) operation(*service, args...);
  };
}
}  // namespace

void ScreenLinks::Check(LinkCheck& check) const {
  constexpr std::string_view owner = "ScreenLinks";
  // The names are typed by hand, so a new entry in ScreenLinks needs its own line here or its
  // absence goes unreported.
  check.Expect(owner, "PlayButtonSound", PlayButtonSound);
  check.Expect(owner, "PlaySound", PlaySound);
  check.Expect(owner, "DE_Shop", DE_Shop);
  check.Expect(owner, "PE_ClickShop", PE_ClickShop);
  check.Expect(owner, "PE_ResetClick", PE_ResetClick);
  check.Expect(owner, "PE_CompleteReplaypageTimes", PE_CompleteReplaypageTimes);
  check.Expect(owner, "DE_Sound", DE_Sound);
  check.Expect(owner, "DE_Vibrate", DE_Vibrate);
  check.Expect(owner, "CanPlayInterstitial", CanPlayInterstitial);
  check.Expect(owner, "ShowInterstitial", ShowInterstitial);
  check.Expect(owner, "PlayedInterstitialAds", PlayedInterstitialAds);
  check.Expect(owner, "ShowRewardedVideo", ShowRewardedVideo);
  check.Expect(owner, "SetLastRewardVideoLevel", SetLastRewardVideoLevel);
}

void BindScreenLinks() {
  ScreenLinks& links = ScreenLinks::Current();
  links.PlayButtonSound = On<AudioManager>([](AudioManager& a) { a.PlayButtonSound(); });
  links.PlaySound =
      On<AudioManager>([](AudioManager& a, std::string_view clip, float v) { a.PlaySound(std::string(clip), v); });
  links.DE_Shop = On<GAWrapper>([](GAWrapper& g) { g.DE_Shop(); });
  links.PE_ClickShop = On<GAWrapper>([](GAWrapper& g, int level) { g.PE_ClickShop(level); });
  links.PE_ResetClick = On<GAWrapper>([](GAWrapper& g, int level) { g.PE_ResetClick(level); });
  links.PE_CompleteReplaypageTimes =
      On<GAWrapper>([](GAWrapper& g, int level) { g.PE_CompleteReplaypageTimes(level); });
  links.DE_Sound = On<GAWrapper>([](GAWrapper& g) { g.DE_Sound(); });
  links.DE_Vibrate = On<GAWrapper>([](GAWrapper& g) { g.DE_Vibrate(); });
  // Without an ad manager the test stops at the null pointer and answers false, so the caller sees
  // no ad to play.
  links.CanPlayInterstitial = [](int level) { return Ads::Instance() && Ads::Instance()->CanPlayInterstitial(level); };
  // Without an ad manager nothing runs here, not even done. CanPlayInterstitial answers false in
  // that case, so asking it first tells the caller.
  links.ShowInterstitial = On<Ads>([](Ads& ads, const AdCallback& done) { ads.ShowInterstitial(done); });
  links.PlayedInterstitialAds = On<Ads>([](Ads& ads, int level) { ads.PlayedInterstitialAds(level); });
  links.ShowRewardedVideo = [](const AdCallback& done, AdPlacement placement) {
    // Without an ad manager the video never plays; the caller still hears back.
    if (Ads* ads = Ads::Instance()) ads->ShowRewardedVideo(done, placement);
    else if (done) done(false, false, Advertiser::AdMob);
  };
  links.SetLastRewardVideoLevel = On<Ads>([](Ads& ads, int level) { ads.LastRewardVideoLevel = level; });
}

}  // namespace GGame
