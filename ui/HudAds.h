#pragma once
// What the HUD asks of the ad layer: the reset button's interstitial and the skip button's rewarded video.
//
// The ad layer (or the app, binding it) derives from HudAds; constructing it registers it as the current one.
// With none registered the HUD shows no ad and a skip is treated as a video that did not play.
#include <functional>
#include <string>

namespace GGame {

class HudAds {
public:
    /// ok: the request succeeded.
    using InterstitialDone = std::function<void(bool ok)>;
    /// ok: the request succeeded; rewarded: the video was watched to the end; network: who served it.
    using RewardedDone = std::function<void(bool ok, bool rewarded, const std::string& network)>;

    HudAds(const HudAds&) = delete;
    HudAds& operator=(const HudAds&) = delete;

    static HudAds* Current() { return s_current; }

    /// The pacing gate for an interstitial at this level.
    virtual bool CanPlayInterstitial(int level) = 0;
    virtual void ShowInterstitial(InterstitialDone done) = 0;
    /// Records that an interstitial was played at this level (restarts the pacing clock).
    virtual void PlayedInterstitialAds(int level) = 0;
    virtual void ShowRewardedVideo(RewardedDone done, const std::string& placement) = 0;
    /// Level at which the last rewarded video was asked for.
    virtual void SetLastRewardVideoLevel(int level) = 0;

protected:
    HudAds() { s_current = this; }
    virtual ~HudAds() {
        if (s_current == this) s_current = nullptr;
    }

private:
    inline static HudAds* s_current = nullptr;
};

}  // namespace GGame
