#pragma once
// DesktopSocialSdk: logs each call; initialisation succeeds on the next main-thread drain.
#include "platform/SocialSdk.h"

namespace platform {

class DesktopSocialSdk final : public SocialSdk {
public:
  explicit DesktopSocialSdk(std::string appId) : appId_(std::move(appId)) {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override;
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  std::string AppId() const override { return appId_; }

private:
  std::string appId_;
  bool initialized_ = false;
};

}  // namespace platform
