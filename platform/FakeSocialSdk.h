/*
 * Completes Init inside the call itself, without the main-thread queue, so a caller sees the
 * result as soon as it returns.
 */
#pragma once
// FakeSocialSdk: records calls; Init reports `initSucceeds` at once.
#include "platform/SocialSdk.h"

namespace platform {

class FakeSocialSdk final : public SocialSdk {
public:
  bool initialized = false;
  bool initSucceeds = true;
  bool throwOnInit = false;
  int activations = 0;
  int trackingCalls = 0;

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInit, std::function<void(bool)>) override {
    // Thrown before anything changes: initialized keeps its value and onInit does not run.
    if (throwOnInit) throw std::runtime_error("social service unavailable");
    initialized = initSucceeds;
    // Runs after a failed start too, so the callback has to ask IsInitialized.
    if (onInit) onInit();
  }
  void ActivateApp() override { ++activations; }
  void SetAdvertiserTrackingEnabled(bool) override { ++trackingCalls; }
  std::string AppId() const override { return "fake-app"; }
};

}  // namespace platform
