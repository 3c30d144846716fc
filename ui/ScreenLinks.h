#pragma once
// ScreenLinks: the calls the screens make into the audio, analytics and ad layers. BindScreenLinks() points them
// at AudioManager, GAWrapper and Ads (each looked up again on every call, so a missing service is skipped);
// tests point them at recorders. An unset entry skips its call: no sound, no event, no ad (a rewarded video then
// counts as not watched), so the game's composition names every unset entry in the log (Check). Main thread only.
#include <functional>
#include <string_view>

#include "analytics/AdTypes.h"
#include "framework/LinkCheck.h"

namespace GGame {

struct ScreenLinks {
  using InterstitialDone = AdCallback;
  using RewardedDone = AdCallback;

  // audio
  std::function<void()> PlayButtonSound;
  std::function<void(std::string_view clip, float volume)> PlaySound;

  // analytics
  std::function<void()> DE_Shop;
  std::function<void(int level)> PE_ClickShop;
  std::function<void(int level)> PE_ResetClick;
  std::function<void(int level)> PE_CompleteReplaypageTimes;
  std::function<void()> DE_Sound;
  std::function<void()> DE_Vibrate;

  // ads
  std::function<bool(int level)> CanPlayInterstitial;
  std::function<void(InterstitialDone done)> ShowInterstitial;
  std::function<void(int level)> PlayedInterstitialAds;
  std::function<void(RewardedDone done, AdPlacement placement)> ShowRewardedVideo;
  std::function<void(int level)> SetLastRewardVideoLevel;

  /// Records every unset entry by name.
  void Check(LinkCheck& check) const;

  /// The process-wide links.
  static ScreenLinks& Current() {
    static ScreenLinks links;
    return links;
  }
};

/// Points every link at the game's audio manager, analytics wrapper and ad manager.
void BindScreenLinks();

/// Calls a link when it is set.
template <class F, class... Args>
void CallLink(const F& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}

}  // namespace GGame
