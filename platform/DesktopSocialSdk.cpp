/*
 * Init only queues its completion on the main thread, so IsInitialized stays false until that task
 * runs; the task captures this, so the object must still exist then.
 */
#include "platform/DesktopSocialSdk.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace platform {

void DesktopSocialSdk::Init(std::function<void()> onInit, std::function<void(bool)>) {
  eng::Engine::Current().mainThread.Post([this, onInit = std::move(onInit)] {
    initialized_ = true;
    if (onInit) onInit();
  });
}

void DesktopSocialSdk::ActivateApp() { spdlog::info("social: app activated"); }

void DesktopSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  spdlog::info("social: advertiser tracking {}", enabled ? "enabled" : "disabled");
}

}  // namespace platform
