#pragma once
// DesktopAdOverlay: the desktop's full-screen "ad", drawn as an interface canvas above everything else: a backdrop
// that swallows every pointer, a title, a countdown and a close button named "ad_close". Closing before the
// countdown ends forfeits the reward. Nobody may be there to press close (headless, autoplay), so the overlay also
// closes itself autoCloseSeconds after the countdown. Counts real time: a paused game clock does not stall an ad.
// Destroying the overlay (a scene load, quitting) ends the presentation without a reward.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "platform/AdNetworkSdk.h"

namespace platform {

class DesktopAdOverlay final : public eng::Behaviour {
public:
  static constexpr const char* kObjectName = "DesktopAdOverlay";
  static constexpr const char* kCloseButtonName = "ad_close";
  static constexpr const char* kCountdownName = "ad_countdown";

  /// Creates the overlay object for ad (kept across scene loads) and raises the ad's onOpening.
  static DesktopAdOverlay* Open(std::shared_ptr<SdkAd> ad, double watchSeconds, double autoCloseSeconds);

  /// The close button: ends the ad now; rewarded only when the countdown has run out.
  void Close();
  /// Whole seconds left on the countdown, 0 once it ran out.
  int SecondsLeft() const;
  /// What the countdown label shows now.
  std::string CountdownText() const;

  void Update() override;
  void OnDestroy() override;

private:
  void Build();
  void Finish(bool watchedToEnd);
  std::weak_ptr<SdkAd> ad_;
  bool rewardedFormat_ = false;
  double watchSeconds_ = 0;
  double autoCloseSeconds_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
  eng::Ref<eng::ui::Text> countdown_;
};

}  // namespace platform
