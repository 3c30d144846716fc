#pragma once
// DesktopAdOverlay: the desktop's full-screen "ad": a countdown, then a close button. Closing before the countdown
// ends forfeits the reward. Nobody may be there to press close (headless, autoplay), so the overlay also closes
// itself autoCloseSeconds after the countdown. Counts real time: a paused game clock does not stall an ad.
// Destroying the overlay (a scene load, quitting) ends the presentation without a reward.
#include <memory>

#include "engine/core/Behaviour.h"
#include "platform/AdNetworkSdk.h"

namespace platform {

class DesktopAdOverlay final : public eng::Behaviour {
public:
  static constexpr const char* kObjectName = "DesktopAdOverlay";

  /// Creates the overlay object for ad (kept across scene loads) and raises the ad's onOpening.
  static DesktopAdOverlay* Open(std::shared_ptr<SdkAd> ad, double watchSeconds, double autoCloseSeconds);

  /// The close button: ends the ad now; rewarded only when the countdown has run out.
  void Close();
  /// Whole seconds left on the countdown, 0 once it ran out.
  int SecondsLeft() const;

  void Update() override;
  void OnDestroy() override;

private:
  void Finish(bool watchedToEnd);
  std::weak_ptr<SdkAd> ad_;
  double watchSeconds_ = 0;
  double autoCloseSeconds_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace platform
