#pragma once
// A fresh engine with scripted services, and helpers to start the advertising and analytics components.
#include <memory>

#include "ads/Ads.h"
#include "ads/AdsAnalyticsBoot.h"
#include "analytics/GAWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/profile/Game.h"
#include "platform/FakeAdNetwork.h"
#include "platform/FakeAnalyticsSdk.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/FakeRemoteConfigClient.h"
#include "platform/Services.h"
#include "tests/engine/EngineFixture.h"

namespace GGame::test {

class AdsTest : public eng::test::EngineTest {
protected:
  platform::FakeAdNetwork* network = nullptr;
  platform::FakeAnalyticsSdk* analytics = nullptr;
  platform::FakeDeviceBridge* device = nullptr;
  platform::FakeRemoteConfigClient* remote = nullptr;

  AdsTest() {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    ResetAdsAnalyticsStatics();
    auto& services = platform::Platform();
    network = Install<platform::FakeAdNetwork>(services);
    analytics = Install<platform::FakeAnalyticsSdk>(services);
    device = Install<platform::FakeDeviceBridge>(services);
    remote = Install<platform::FakeRemoteConfigClient>(services);
    services.settings.bannerUnits = {"banner-unit"};
    services.settings.interstitialUnits = {"inter-unit"};
    services.settings.rewardedRetryUnits = {"retry-unit"};
    device->region = "DE";
  }
  ~AdsTest() override { eng::SetPrefs(nullptr); }

  template <class Fake>
  static Fake* Install(platform::Services& services) {
    auto fake = std::make_unique<Fake>();
    Fake* raw = fake.get();
    services.Install(std::move(fake));
    return raw;
  }

  GAWrapper* StartAnalytics() { return Make("Analytics")->AddComponent<GAWrapper>(); }

  /// Starts the analytics wrapper and the mediation core and lets the start-up steps run.
  Ads* StartAds() {
    StartAnalytics();
    Ads* ads = Make("Ads")->AddComponent<Ads>();
    Step(3);
    return ads;
  }

  /// Remote values of the analytics service, ready now.
  void RemoteValues(std::map<std::string, std::string> values) { analytics->ApplyRemoteValues(std::move(values)); }
};

/// Records each callback of a show request.
struct Outcome {
  int calls = 0;
  bool ok = false;
  bool rewarded = false;
  AdCallback Callback() {
    return [this](bool succ, bool reward, Advertiser) {
      ++calls;
      ok = succ;
      rewarded = reward;
    };
  }
};

}  // namespace GGame::test
