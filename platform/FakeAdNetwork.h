#pragma once
// FakeAdNetwork: a scripted ad network for tests. Loads wait in `pendingLoads` until the test completes them
// (FillPending), or complete on the next drain when `autoFill` is set. Presentations wait in `presented` until
// FinishPresentation.
#include <optional>
#include <vector>

#include "platform/AdNetworkSdk.h"

namespace platform {

class FakeAdNetwork final : public AdNetworkSdk {
public:
  std::vector<std::shared_ptr<SdkAd>> created;
  std::vector<std::weak_ptr<SdkAd>> pendingLoads;
  std::vector<std::weak_ptr<SdkAd>> presented;
  std::optional<bool> autoFill;  // set: loads complete on the next drain with this fill
  float deviceScale = 1.0f;
  bool deviceScaleThrows = false;
  std::string adapterName = "FakeMediationAdapter";
  int initializeCount = 0;

  void Initialize(const std::string& appId, std::function<void(std::map<std::string, AdapterState>)> done) override;
  float DeviceScale() const override;
  float ScreenWidthPixels() const override { return 1080.0f; }

  /// Completes every pending load.
  void FillPending(bool filled);
  /// Ends the oldest presentation still open; false when none is.
  bool FinishPresentation(bool watchedToEnd);
  /// Loads requested so far for a unit.
  int LoadCount(const std::string& unit) const;

protected:
  void RequestLoad(std::shared_ptr<SdkAd> ad) override;
  void Present(std::shared_ptr<SdkAd> ad) override;

private:
  std::vector<std::string> loadLog_;
};

}  // namespace platform
