#pragma once
// AnalyticsSdk: the analytics service as the game sees it. Every event becomes one JSON object handed to Emit
// (kinds "design", "progression", "resource", "ad", "dimension", "named"); implementations decide where it goes.
// Named timers measure real time (engine realtime) in milliseconds and can be paused. Remote values answer only
// once ready; onRemoteConfigsUpdated is raised when they change. Main thread only.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, Clicked, FailedShow, RewardReceived, Loaded };
enum class AnalyticsAdType { Undefined, Banner, Interstitial, RewardedVideo };

const char* ProgressionStatusName(ProgressionStatus s);
const char* AdActionName(AdAction a);
const char* AnalyticsAdTypeName(AnalyticsAdType t);

class AnalyticsSdk {
public:
  virtual ~AnalyticsSdk() = default;

  /// Starts the service; keys are logged masked only.
  virtual void Initialize(const std::string& gameKey, const std::string& secretKey);
  void DesignEvent(const std::string& eventId);
  /// p2 / p3 empty: not sent.
  void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2 = {},
                        const std::string& p3 = {}, std::optional<int> score = std::nullopt);
  void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                     const std::string& itemId);
  void AdEvent(AdAction action, AnalyticsAdType type, const std::string& sdkName, const std::string& placement,
               std::optional<int64_t> durationMs = std::nullopt);
  void SetCustomDimension01(const std::string& dimension);
  /// A plain named event for the second analytics service.
  void NamedEvent(const std::string& name);

  void StartTimer(const std::string& key);
  void PauseTimer(const std::string& key);
  void ResumeTimer(const std::string& key);
  /// Milliseconds the timer ran (pauses excluded); 0 for an unknown key. The timer is forgotten.
  int64_t StopTimer(const std::string& key);

  bool IsRemoteConfigsReady() const { return remoteReady_; }
  /// The remote value of key, or defaultValue when absent or not ready.
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const;
  eng::Event<> onRemoteConfigsUpdated;

  /// Makes values the remote values, marks them ready and raises onRemoteConfigsUpdated.
  void ApplyRemoteValues(std::map<std::string, std::string> values);

protected:
  virtual void Emit(nlohmann::ordered_json event) = 0;

private:
  struct Timer {
    double startedAt = 0;
    double accumulated = 0;
    bool paused = false;
  };
  std::map<std::string, Timer> timers_;
  std::map<std::string, std::string> remote_;
  bool remoteReady_ = false;
};

}  // namespace platform
