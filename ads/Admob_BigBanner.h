#pragma once
// Admob_BigBanner: the optional large banner (a medium rectangle). No unit configured: never requests, and every
// show fails over.
#include <memory>
#include <string>

#include "ads/AdTask.h"
#include "platform/AdNetworkSdk.h"

namespace GGame {

class AdMob;

class Admob_BigBanner {
public:
  void Init(AdMob& ad, const std::string& id);
  void RequestBanner();
  void ShowBanner(std::shared_ptr<AdTask> task);
  void HideBanner();
  bool IsReady();
  void OnDestroy();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& error);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  AdMob* admob = nullptr;
  std::string unitid_banner;
  std::shared_ptr<platform::SdkAd> bannerView;

private:
  bool m_loaded = false;
  bool m_show = false;
};

}  // namespace GGame
