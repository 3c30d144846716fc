#pragma once
// ScreenLinks: the calls the screens make into the audio, analytics and ad layers. The app points them at those
// layers at start-up; an unset entry skips its call (no sound, no event, no ad: a rewarded video then counts as
// not watched). Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace GGame {

struct ScreenLinks {
    /// ok: the request succeeded.
    using InterstitialDone = std::function<void(bool ok)>;
    /// ok: the request succeeded; rewarded: watched to the end; network: who served it.
    using RewardedDone = std::function<void(bool ok, bool rewarded, const std::string& network)>;

    // audio
    std::function<void()> PlayButtonSound;
    std::function<void(std::string_view clip, float volume)> PlaySound;
    /// The global listener volume, 0 to 1.
    std::function<float()> GetVolume;
    std::function<void(float)> SetVolume;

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
    std::function<void(RewardedDone done, const std::string& placement)> ShowRewardedVideo;
    std::function<void(int level)> SetLastRewardVideoLevel;

    /// The process-wide links.
    static ScreenLinks& Current() {
        static ScreenLinks links;
        return links;
    }
};

/// Calls a link when it is set.
template <class F, class... Args>
void CallLink(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace GGame
