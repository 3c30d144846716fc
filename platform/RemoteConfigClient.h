#pragma once
// RemoteConfigClient: the remote configuration service as the game sees it. Every asynchronous step completes on
// the main thread on a later frame. Values: the activated value of a key, else its registered default, else "".
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

const char* DependencyStatusName(DependencyStatus status);

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::None;
  int64_t throttledEndTime = 0;  // Unix seconds
  int64_t fetchTime = 0;         // Unix seconds of the last successful fetch
};

class RemoteConfigClient {
public:
  virtual ~RemoteConfigClient() = default;

  /// Checks the service's dependencies; done receives the status.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// Registers defaults (key -> value); done runs once they are in place.
  virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
  /// Fetches the live values; they become visible only after Activate. done receives the task outcome.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskOutcome)> done) = 0;
  /// Makes the fetched values current (asynchronous, not awaited).
  virtual void Activate() = 0;

  /// The current value of key as text.
  std::string GetString(const std::string& key) const;
  const FetchInfo& Info() const { return info_; }

protected:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  FetchInfo info_;
};

}  // namespace platform
