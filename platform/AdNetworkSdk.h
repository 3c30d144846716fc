#pragma once
// AdNetworkSdk: the ad network as the game sees it. Ads are SdkAd objects shared between the caller and the
// network; the network decides when a load fills and how a full-screen ad is presented, and reports back on the
// main thread through the ad's event handlers (set them before Load or Show).
//
//   auto ad = sdk.CreateInterstitial(unit); ad->onLoaded = ...; ad->Load();   // later: ad->Show();
//
// A destroyed ad raises no more events.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class BannerSize { AnchoredAdaptive, Standard320x50, MediumRectangle300x250 };
enum class AdapterState { NotReady, Ready };

class AdNetworkSdk;

class SdkAd : public std::enable_shared_from_this<SdkAd> {
public:
  SdkAd(AdNetworkSdk& network, AdFormat format, std::string unitId, BannerSize size);

  const AdFormat format;
  const std::string unitId;
  const BannerSize size;

  /// Starts loading; the outcome arrives through onLoaded or onFailedToLoad.
  void Load();
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  /// Banners become visible (once loaded); full-screen ads are presented when loaded, else nothing happens.
  void Show();
  void Hide() { visible_ = false; }
  void Destroy() {
    destroyed_ = true;
    visible_ = false;
  }
  bool visible() const { return visible_ && loaded_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  float HeightInPixels() const;
  float WidthInPixels() const;
  /// The mediation adapter class that served the last fill ("" before one).
  const std::string& ResponseAdapterName() const { return adapterName_; }
  std::string Describe() const;

  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onFailedToLoad;
  std::function<void()> onOpening;  // full screen: presented; banner: tapped
  std::function<void(const std::string& type, double amount)> onEarnedReward;
  std::function<void()> onClosed;  // full screen ad dismissed
  std::function<void()> onFailedToPresent;
  std::function<void()> onPaid;

  // --- called by the network implementation on the main thread
  void CompleteLoad(bool filled, const std::string& adapterNameOrError);
  /// Ends a presentation: the reward (rewarded formats, watched to the end), then the close.
  void CompletePresentation(bool watchedToEnd);
  /// The user tapped the banner.
  void Click();

private:
  AdNetworkSdk& network_;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
  bool presenting_ = false;
  std::string adapterName_;
};

class AdNetworkSdk {
public:
  virtual ~AdNetworkSdk() = default;

  /// Starts the SDK; done receives each mediation adapter's state.
  virtual void Initialize(const std::string& appId, std::function<void(std::map<std::string, AdapterState>)> done) = 0;
  /// Pixels per density-independent point; throws when the SDK cannot tell.
  virtual float DeviceScale() const = 0;
  /// Full screen width in pixels.
  virtual float ScreenWidthPixels() const = 0;

  std::shared_ptr<SdkAd> CreateBanner(const std::string& unit, BannerSize size);
  std::shared_ptr<SdkAd> CreateInterstitial(const std::string& unit);
  std::shared_ptr<SdkAd> CreateRewarded(const std::string& unit);
  /// Loads a rewarded interstitial; done receives the loaded ad, or null and the error.
  void LoadRewardedInterstitial(const std::string& unit,
                                std::function<void(std::shared_ptr<SdkAd>, const std::string& error)> done);

protected:
  friend class SdkAd;
  /// Must call ad->CompleteLoad later, on the main thread.
  virtual void RequestLoad(std::shared_ptr<SdkAd> ad) = 0;
  /// Must raise onOpening, then later call ad->CompletePresentation, on the main thread.
  virtual void Present(std::shared_ptr<SdkAd> ad) = 0;
};

}  // namespace platform
