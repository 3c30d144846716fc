#pragma once
// ScreenServices: the calls the screens make into the audio, analytics and ad layers. Current() is the game's own
// (Game()) unless a test has put a recorder in its place for a scope (Override), so it is never unset. Main thread
// only.
#include <string_view>

#include "analytics/AdTypes.h"

namespace GGame {

class ScreenServices {
public:
  virtual ~ScreenServices() = default;

  // audio
  virtual void PlayButtonSound() = 0;
  virtual void PlaySound(std::string_view clip, float volume) = 0;

  // analytics
  virtual void DE_Shop() = 0;
  virtual void PE_ClickShop(int level) = 0;
  virtual void PE_ResetClick(int level) = 0;
  virtual void PE_CompleteReplaypageTimes(int level) = 0;
  virtual void DE_Sound() = 0;
  virtual void DE_Vibrate() = 0;

  // ads
  virtual bool CanPlayInterstitial(int level) = 0;
  virtual void ShowInterstitial(AdCallback done) = 0;
  virtual void PlayedInterstitialAds(int level) = 0;
  /// `done` is always called; without a video it hears that none played.
  virtual void ShowRewardedVideo(AdCallback done, AdPlacement placement) = 0;
  virtual void SetLastRewardVideoLevel(int level) = 0;

  /// The services the screens call now.
  static ScreenServices& Current();
  /// The game's own: each call goes to the live AudioManager, GAWrapper or Ads, looked up again every time, and is
  /// skipped while that service does not exist (a rewarded video then counts as not watched).
  static ScreenServices& Game();

  /// Puts other services in place of Current() for its lifetime, then restores the ones before.
  class Override {
  public:
    explicit Override(ScreenServices& services);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

  private:
    ScreenServices* previous_;
  };
};

}  // namespace GGame
