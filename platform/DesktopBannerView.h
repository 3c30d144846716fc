#pragma once
// DesktopBannerView: the desktop's banner ad on screen, a strip across the bottom drawn on its own canvas above the
// game's interface, showing the house ad (HouseAd). It follows the banner ads it was given: shown while one of them is visible (loaded, shown, not
// hidden or destroyed), as tall as that banner; tapping it is a banner click. One object for the whole process.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdNetworkSdk.h"

namespace platform {

class DesktopBannerView final : public eng::Behaviour {
public:
  static constexpr const char* kObjectName = "DesktopBannerView";
  static constexpr const char* kStripName = "ad_banner";

  /// Creates the view (kept across scene loads). networkScreenWidth: the ad network's screen width in pixels, which
  /// maps a banner's pixel height onto the canvas.
  static DesktopBannerView* Create(float networkScreenWidth);

  /// Follows ad from now on (banners only; a destroyed or released ad is forgotten).
  void Track(const std::shared_ptr<SdkAd>& ad);
  /// The strip is on screen.
  bool StripShown() const;
  /// Height of the strip in canvas units.
  float StripHeight() const;
  /// The adapter whose banner the strip shows (empty when none); for tests and logs, never on screen.
  std::string ServedBy() const;

  void LateUpdate() override;

private:
  void Build();
  std::shared_ptr<SdkAd> VisibleBanner();
  float networkScreenWidth_ = 1080.0f;
  std::vector<std::weak_ptr<SdkAd>> banners_;
  std::weak_ptr<SdkAd> shown_;
  eng::Ref<eng::ui::RectTransform> strip_;
  eng::Ref<eng::ui::RectTransform> art_;
  eng::Ref<eng::ui::RectTransform> mark_;
};

}  // namespace platform
