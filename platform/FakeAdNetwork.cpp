/*
 * Logs each load request, then either parks the ad for FillPending or posts its completion to the
 * main thread, depending on autoFill. Presenting runs the ad's opening callback at once and queues
 * the ad until FinishPresentation closes it. Both queues hold weak pointers, so an ad released in
 * the meantime is skipped.
 */
#include "platform/FakeAdNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace platform {

void FakeAdNetwork::Initialize(const std::string&, std::function<void(std::map<std::string, AdapterState>)> done) {
  ++initializeCount;
  eng::Engine::Current().mainThread.Post([this, done = std::move(done)] {
    done({{adapterName, AdapterState::Ready}, {"SleepyAdapter", AdapterState::NotReady}});
  });
}

float FakeAdNetwork::DeviceScale() const {
  if (deviceScaleThrows) throw std::runtime_error("device scale unavailable");
  return deviceScale;
}

void FakeAdNetwork::RequestLoad(std::shared_ptr<SdkAd> ad) {
  loadLog_.push_back(ad->unitId);
  // Loading the same ad again adds to the log but not to this list, whose shared pointers keep the
  // ads alive.
  if (std::find(created.begin(), created.end(), ad) == created.end()) created.push_back(ad);
  if (!autoFill) {
    pendingLoads.push_back(ad);
    return;
  }
  std::weak_ptr<SdkAd> weak = ad;
  // The fill result is copied now, so changing autoFill later does not affect loads already
  // posted.
  eng::Engine::Current().mainThread.Post([this, weak, filled = *autoFill] {
    if (auto live = weak.lock()) live->CompleteLoad(filled, filled ? adapterName : "No fill.");
  });
}

void FakeAdNetwork::Present(std::shared_ptr<SdkAd> ad) {
  presented.push_back(ad);
  if (ad->onOpening) ad->onOpening();
}

void FakeAdNetwork::FillPending(bool filled) {
  // Taking the list first means a load requested during a completion waits for the next
  // FillPending instead of changing the list being walked.
  auto loads = std::move(pendingLoads);
  pendingLoads.clear();
  for (auto& weak : loads)
    if (auto ad = weak.lock()) ad->CompleteLoad(filled, filled ? adapterName : "No fill.");
}

bool FakeAdNetwork::FinishPresentation(bool watchedToEnd) {
  while (!presented.empty()) {
    auto ad = presented.front().lock();
    presented.erase(presented.begin());
    if (!ad) continue;
    ad->CompletePresentation(watchedToEnd);
    return true;
  }
  return false;
}

int FakeAdNetwork::LoadCount(const std::string& unit) const {
  return static_cast<int>(std::count(loadLog_.begin(), loadLog_.end(), unit));
}

}  // namespace platform
