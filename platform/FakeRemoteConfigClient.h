#pragma once
// FakeRemoteConfigClient: a scripted remote configuration service for tests. Each asynchronous step completes on
// the next main-thread drain with the scripted result.
#include <map>
#include <string>

#include "platform/RemoteConfigClient.h"

namespace platform {

class FakeRemoteConfigClient final : public RemoteConfigClient {
public:
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  /// What the next fetch delivers; outcome Faulted or a status other than Success delivers nothing.
  std::map<std::string, std::string> remoteValues;
  FetchTaskOutcome fetchOutcome = FetchTaskOutcome::Completed;
  FetchInfo fetchInfo{LastFetchStatus::Success, FetchFailureReason::None, 0, 0};
  int fetchCount = 0;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskOutcome)> done) override;
  void Activate() override;

  const std::map<std::string, std::string>& defaults() const { return defaults_; }
};

}  // namespace platform
