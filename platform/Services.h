#pragma once
// Services: the outside services of the current engine (one set per Engine, so every test starts fresh).
// Each is the desktop implementation unless one was installed; install before the first use.
//
//   platform::Platform().analytics().DesignEvent("homepage:enter");
#include <memory>

#include "engine/core/Engine.h"
#include "platform/AdNetworkSdk.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/DeviceBridge.h"
#include "platform/PublisherSettings.h"
#include "platform/RemoteConfigClient.h"
#include "platform/SocialSdk.h"

namespace platform {

class Services final : public eng::EngineModule {
public:
  explicit Services(eng::Engine&) {}

  PublisherSettings settings;

  AdNetworkSdk& adNetwork();
  RemoteConfigClient& remoteConfig();
  AnalyticsSdk& analytics();
  SocialSdk& social();
  AttributionSdk& attribution();
  DeviceBridge& device();

  void Install(std::unique_ptr<AdNetworkSdk> s) { adNetwork_ = std::move(s); }
  void Install(std::unique_ptr<RemoteConfigClient> s) { remoteConfig_ = std::move(s); }
  void Install(std::unique_ptr<AnalyticsSdk> s) { analytics_ = std::move(s); }
  void Install(std::unique_ptr<SocialSdk> s) { social_ = std::move(s); }
  void Install(std::unique_ptr<AttributionSdk> s) { attribution_ = std::move(s); }
  void Install(std::unique_ptr<DeviceBridge> s) { device_ = std::move(s); }

private:
  std::unique_ptr<AdNetworkSdk> adNetwork_;
  std::unique_ptr<RemoteConfigClient> remoteConfig_;
  std::unique_ptr<AnalyticsSdk> analytics_;
  std::unique_ptr<SocialSdk> social_;
  std::unique_ptr<AttributionSdk> attribution_;
  std::unique_ptr<DeviceBridge> device_;
};

/// The services of Engine::Current().
Services& Platform();

}  // namespace platform
