#pragma once
// DesktopAdNetwork: the desktop ad network. A load fills after `fillDelaySeconds` of game time with probability
// `fillRate` (its own seeded generator, so the game's random sequence is untouched). A full-screen ad is a
// DesktopAdOverlay: a countdown and a close button; the reward is earned only when the countdown ran out. Banners
// appear as the strip of one DesktopBannerView, created with the first banner.
#include <cstdint>
#include <random>

#include "engine/core/Object.h"
#include "platform/AdNetworkSdk.h"
#include "platform/DesktopBannerView.h"

namespace platform {

struct DesktopAdOptions {
  double fillDelaySeconds = 0.5;
  double fillRate = 1.0;          // 0..1
  double watchSeconds = 5.0;      // countdown of a full-screen ad
  double autoCloseSeconds = 2.0;  // the overlay closes itself this long after the countdown (nobody to press it)
  float deviceScale = 2.0f;
  float screenWidthPixels = 1080.0f;
  uint64_t seed = 7;
};

class DesktopAdNetwork final : public AdNetworkSdk {
public:
  explicit DesktopAdNetwork(DesktopAdOptions options = {});

  void Initialize(const std::string& appId, std::function<void(std::map<std::string, AdapterState>)> done) override;
  float DeviceScale() const override { return options_.deviceScale; }
  float ScreenWidthPixels() const override { return options_.screenWidthPixels; }

  static constexpr const char* kAdapterName = "DesktopMediationAdapter";

protected:
  void RequestLoad(std::shared_ptr<SdkAd> ad) override;
  void Present(std::shared_ptr<SdkAd> ad) override;

private:
  void ShowInBannerView(const std::shared_ptr<SdkAd>& ad);
  DesktopAdOptions options_;
  std::mt19937_64 random_;
  eng::Ref<DesktopBannerView> bannerView_;
};

/// Runs fn on the main thread at the first frame whose game time is at or after now + seconds.
void PostAfterGameSeconds(double seconds, std::function<void()> fn);

}  // namespace platform
