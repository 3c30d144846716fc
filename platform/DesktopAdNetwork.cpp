/*
 * Decides whether a load fills, reports the result after a delay in game time, and shows ads
 * through the banner view or the overlay. The delay is a main-thread task that posts itself again
 * until its time has come.
 */
#include "platform/DesktopAdNetwork.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/PublisherSettings.h"

namespace platform {
namespace {

void PostWhenDue(double due, std::function<void()> fn) {
  eng::Engine::Current().mainThread.Post([due, fn = std::move(fn)]() mutable {
    // With due at 10.5, a frame at 10.49 posts the task again and one at 10.51 runs it.
    if (eng::Time::timeAsDouble() >= due) {
      fn();
      return;
    }
    PostWhenDue(due, std::move(fn));  // tasks posted while draining run at the next frame's drain
  });
}

}  // namespace

void PostAfterGameSeconds(double seconds, std::function<void()> fn) {
  PostWhenDue(eng::Time::timeAsDouble() + seconds, std::move(fn));
}

DesktopAdNetwork::DesktopAdNetwork(DesktopAdOptions options) : options_(options), random_(options.seed) {}

void DesktopAdNetwork::Initialize(const std::string& appId,
                                  std::function<void(std::map<std::string, AdapterState>)> done) {
  spdlog::info("ad network: starting for application {}", Masked(appId));
  // Posted, not called here, so done runs after Initialize has returned.
  eng::Engine::Current().mainThread.Post([done = std::move(done)] { done({{kAdapterName, AdapterState::Ready}}); });
}

void DesktopAdNetwork::ShowInBannerView(const std::shared_ptr<SdkAd>& ad) {
  if (!bannerView_) bannerView_ = DesktopBannerView::Create(options_.screenWidthPixels);
  bannerView_->Track(ad);
}

void DesktopAdNetwork::RequestLoad(std::shared_ptr<SdkAd> ad) {
  if (ad->format == AdFormat::Banner) ShowInBannerView(ad);
  // The range excludes 1, so a rate of 1 fills every load and a rate of 0 none. Drawing at the
  // request ties results to the order of requests.
  const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < options_.fillRate;
  std::weak_ptr<SdkAd> weak = ad;
  PostAfterGameSeconds(options_.fillDelaySeconds, [weak, filled] {
    if (auto live = weak.lock()) live->CompleteLoad(filled, filled ? kAdapterName : "No fill.");
  });
}

void DesktopAdNetwork::Present(std::shared_ptr<SdkAd> ad) {
  DesktopAdOverlay::Open(ad, options_.watchSeconds, options_.autoCloseSeconds);
}

}  // namespace platform
