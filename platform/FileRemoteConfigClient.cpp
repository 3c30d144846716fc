/*
 * Reads the document at Fetch and keeps its values in fetched_ until Activate copies them to
 * active_. Success, a failed read and a missing path all end in FinishFetch, which updates the
 * fetch info first and then posts the outcome to the main thread. The callback therefore finds the
 * info already filled in.
 */
#include "platform/FileRemoteConfigClient.h"

#include <chrono>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace platform {
namespace {

int64_t UnixNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void PostLater(std::function<void()> fn) { eng::Engine::Current().mainThread.Post(std::move(fn)); }

}  // namespace

FileRemoteConfigClient::FileRemoteConfigClient(std::string documentPath) : path_(std::move(documentPath)) {}

void FileRemoteConfigClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  PostLater([done = std::move(done)] { done(DependencyStatus::Available); });
}

void FileRemoteConfigClient::SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  PostLater(std::move(done));
}

void FileRemoteConfigClient::Fetch(double, std::function<void(FetchTaskOutcome)> done) {
  // Only the status changes here; the failure reason and fetch time of the previous fetch stay
  // until this one ends.
  info_.status = LastFetchStatus::Pending;
  if (path_.empty()) {
    // Sharing the failure path keeps done from running inside the Fetch call.
    FinishFetch(RemoteValues{false, "no remote configuration document is configured", {}}, done);
    return;
  }
  read_.Start(path_, [this, done](RemoteValues read) { FinishFetch(std::move(read), done); });
}

void FileRemoteConfigClient::FinishFetch(RemoteValues read, const std::function<void(FetchTaskOutcome)>& done) {
  if (read.ok) {
    fetched_ = std::move(read.values);
    info_ = FetchInfo{LastFetchStatus::Success, FetchFailureReason::None, 0, UnixNow()};
  } else {
    spdlog::warn("remote configuration: {}; the built-in values stay in use", read.error);
    // fetchTime and fetched_ are left alone, so after a good fetch and then a failed one, the time
    // and values of the good one remain.
    info_.status = LastFetchStatus::Failure;
    info_.failureReason = FetchFailureReason::Error;
  }
  // Moving read.values away above does not touch the ok flag.
  const auto outcome = read.ok ? FetchTaskOutcome::Completed : FetchTaskOutcome::Faulted;
  PostLater([done, outcome] { done(outcome); });
}

void FileRemoteConfigClient::Activate() {
  PostLater([this] { active_ = fetched_; });
}

}  // namespace platform
