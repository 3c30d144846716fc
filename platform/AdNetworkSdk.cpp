/*
 * Keeps the state of a single ad and turns the network's answers into the handlers its caller set.
 * Load and Show hand the ad to RequestLoad and Present; the answers come back through CompleteLoad
 * and CompletePresentation, which update the flags before a handler runs. The create functions
 * only build the object, so a load still has to be started on it.
 */
#include "platform/AdNetworkSdk.h"

namespace platform {

SdkAd::SdkAd(AdNetworkSdk& network, AdFormat f, std::string unit, BannerSize s)
    : format(f), unitId(std::move(unit)), size(s), network_(network) {}

void SdkAd::Load() {
  if (destroyed_) return;
  // A reload drops the earlier fill at once. A shown banner stops being visible until the next
  // fill, then returns without another Show because visible_ stays set.
  loaded_ = false;
  network_.RequestLoad(shared_from_this());
}

void SdkAd::Show() {
  if (destroyed_) return;
  // A banner only records the wish to be seen; visible() also needs loaded_, so Show may come
  // before the fill.
  if (format == AdFormat::Banner) {
    visible_ = true;
    return;
  }
  if (!loaded_ || presenting_) return;
  presenting_ = true;
  network_.Present(shared_from_this());
}

float SdkAd::HeightInPixels() const {
  const float scale = network_.DeviceScale();
  // At a scale of 2, a Standard320x50 banner is 100 pixels high and 640 wide.
  switch (size) {
    case BannerSize::AnchoredAdaptive: return 60.0f * scale;
    case BannerSize::Standard320x50: return 50.0f * scale;
    case BannerSize::MediumRectangle300x250: return 250.0f * scale;
  }
  return 50.0f * scale;
}

float SdkAd::WidthInPixels() const {
  const float scale = network_.DeviceScale();
  switch (size) {
    case BannerSize::AnchoredAdaptive: return network_.ScreenWidthPixels();
    case BannerSize::Standard320x50: return 320.0f * scale;
    case BannerSize::MediumRectangle300x250: return 300.0f * scale;
  }
  return 320.0f * scale;
}

std::string SdkAd::Describe() const { return "SdkAd(" + unitId + ")"; }

// The text is the adapter's name on a fill and the error otherwise; a failed load leaves the
// earlier adapterName_ in place.
void SdkAd::CompleteLoad(bool filled, const std::string& adapterNameOrError) {
  if (destroyed_) return;
  loaded_ = filled;
  if (filled) {
    adapterName_ = adapterNameOrError;
    if (onLoaded) onLoaded();
  } else if (onFailedToLoad) {
    onFailedToLoad(adapterNameOrError);
  }
}

void SdkAd::CompletePresentation(bool watchedToEnd) {
  if (destroyed_ || !presenting_) return;
  presenting_ = false;
  loaded_ = false;  // a full-screen ad is shown once
  const bool rewardedFormat = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  if (rewardedFormat && watchedToEnd && onEarnedReward) onEarnedReward("reward", 1.0);
  // The reward handler may have destroyed the ad, so the flag is read again before the close.
  if (!destroyed_ && onClosed) onClosed();
}

void SdkAd::Click() {
  if (visible() && onOpening) onOpening();
}

std::shared_ptr<SdkAd> AdNetworkSdk::CreateBanner(const std::string& unit, BannerSize size) {
  return std::make_shared<SdkAd>(*this, AdFormat::Banner, unit, size);
}

std::shared_ptr<SdkAd> AdNetworkSdk::CreateInterstitial(const std::string& unit) {
  return std::make_shared<SdkAd>(*this, AdFormat::Interstitial, unit, BannerSize::AnchoredAdaptive);
}

std::shared_ptr<SdkAd> AdNetworkSdk::CreateRewarded(const std::string& unit) {
  return std::make_shared<SdkAd>(*this, AdFormat::Rewarded, unit, BannerSize::AnchoredAdaptive);
}

void AdNetworkSdk::LoadRewardedInterstitial(const std::string& unit,
                                            std::function<void(std::shared_ptr<SdkAd>, const std::string&)> done) {
  auto ad = std::make_shared<SdkAd>(*this, AdFormat::RewardedInterstitial, unit, BannerSize::AnchoredAdaptive);
  std::weak_ptr<SdkAd> weak = ad;
  ad->onLoaded = [weak, done] {
    if (auto loaded = weak.lock()) done(loaded, {});
  };
  ad->onFailedToLoad = [done](const std::string& error) { done(nullptr, error); };
  ad->Load();
}

}  // namespace platform
