// Remote ad documents and interstitial rulers: the first input byte picks the placement and the country, the rest is
// the document. Whatever it holds, the answers are an order string and whole numbers, never a crash.
#include "ads/AdsRemoteConfig.h"
#include "engine/core/Engine.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/FakeRemoteConfigClient.h"
#include "platform/RemoteDocument.h"
#include "platform/Services.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {

platform::FakeRemoteConfigClient& Remote() {
  // The services live in an engine module, so an engine has to exist for the whole run.
  static eng::Engine engine;
  static platform::FakeRemoteConfigClient* client = [] {
    auto& services = platform::Platform();
    auto device = std::make_unique<platform::FakeDeviceBridge>();
    auto remote = std::make_unique<platform::FakeRemoteConfigClient>();
    auto* raw = remote.get();
    services.Install(std::move(device));
    services.Install(std::move(remote));
    return raw;
  }();
  return *client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kRegions[] = {"US", "DE", "", "unknown"};
  platform::FakeRemoteConfigClient& remote = Remote();
  static_cast<platform::FakeDeviceBridge&>(platform::Platform().device()).region = kRegions[data[0] % 4];
  const std::string document = fuzz::Text(data + 1, size - 1);
  const auto placement = static_cast<GGame::AdPlacement>((data[0] >> 2) % 8);
  (void)GGame::AdsRemoteConfig::GetConfigStr(document, placement);
  (void)platform::ParseRemoteDocument(document);
  remote.SetDefaults({{GGame::AdsRemoteConfig::ad_inter_country, document}}, [] {});
  GGame::AdsRemoteConfig::isRemoteConfigInitialized = true;
  int start = 0, interval = 0;
  GGame::AdsRemoteConfig::GetInterstitialRuler(start, interval);
  return 0;
}
