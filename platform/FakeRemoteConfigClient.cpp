/*
 * Moves scripted values through two stages: a successful fetch copies remoteValues to fetched_,
 * and Activate copies those to active_, where GetString finds them. Both copies run as main-thread
 * tasks.
 */
#include "platform/FakeRemoteConfigClient.h"

#include "engine/core/Engine.h"

namespace platform {
namespace {
void PostLater(std::function<void()> fn) { eng::Engine::Current().mainThread.Post(std::move(fn)); }
}  // namespace

void FakeRemoteConfigClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  PostLater([this, done = std::move(done)] { done(dependencyStatus); });
}

void FakeRemoteConfigClient::SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
  // The defaults are readable at once; only the callback waits.
  defaults_ = std::move(defaults);
  PostLater(std::move(done));
}

void FakeRemoteConfigClient::Fetch(double, std::function<void(FetchTaskOutcome)> done) {
  ++fetchCount;
  PostLater([this, done = std::move(done)] {
    // The script is read when the task runs, so changes made after the Fetch call still count.
    info_ = fetchInfo;
    if (fetchOutcome == FetchTaskOutcome::Completed && info_.status == LastFetchStatus::Success)
      fetched_ = remoteValues;
    done(fetchOutcome);
  });
}

void FakeRemoteConfigClient::Activate() {
  PostLater([this] { active_ = fetched_; });
}

}  // namespace platform
