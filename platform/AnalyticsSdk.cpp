/*
 * Turns the event calls into ordered JSON objects, one for each call, and passes them to Emit. The
 * name functions supply the enum texts used in them. Timers are kept by key apart from the events,
 * and a caller can pass the result of StopTimer to AdEvent as its duration. Remote values sit in a
 * map of their own, which is consulted only after ApplyRemoteValues has run.
 */
#include "platform/AnalyticsSdk.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "platform/PublisherSettings.h"

namespace platform {

using nlohmann::ordered_json;

const char* ProgressionStatusName(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enum; with no default case, a compiler can warn when a new
  // enumerator is not handled.
  return "Start";
}

const char* AdActionName(AdAction a) {
  switch (a) {
    case AdAction::Show: return "Show";
    case AdAction::Clicked: return "Clicked";
    case AdAction::FailedShow: return "FailedShow";
    case AdAction::RewardReceived: return "RewardReceived";
    case AdAction::Loaded: return "Loaded";
  }
  return "Show";
}

const char* AnalyticsAdTypeName(AnalyticsAdType t) {
  switch (t) {
    case AnalyticsAdType::Undefined: return "Undefined";
    case AnalyticsAdType::Banner: return "Banner";
    case AnalyticsAdType::Interstitial: return "Interstitial";
    case AnalyticsAdType::RewardedVideo: return "RewardedVideo";
  }
  return "Undefined";
}

void AnalyticsSdk::Initialize(const std::string& gameKey, const std::string& secretKey) {
  spdlog::info("analytics: started with game key {} and secret key {}", Masked(gameKey), Masked(secretKey));
}

void AnalyticsSdk::DesignEvent(const std::string& eventId) { Emit({{"kind", "design"}, {"event", eventId}}); }

void AnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                    const std::string& p3, std::optional<int> score) {
  ordered_json e{{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"p1", p1}};
  if (!p2.empty()) e["p2"] = p2;
  // Tested apart from p2, so p3 can be sent without it.
  if (!p3.empty()) e["p3"] = p3;
  // The test is for presence, so a score of 0 is still sent.
  if (score) e["score"] = *score;
  Emit(std::move(e));
}

void AnalyticsSdk::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId) {
  Emit({{"kind", "resource"},
        {"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
        {"currency", currency},
        {"amount", amount},
        {"itemType", itemType},
        {"itemId", itemId}});
}

void AnalyticsSdk::AdEvent(AdAction action, AnalyticsAdType type, const std::string& sdkName,
                           const std::string& placement, std::optional<int64_t> durationMs) {
  ordered_json e{{"kind", "ad"},
                 {"action", AdActionName(action)},
                 {"adType", AnalyticsAdTypeName(type)},
                 {"sdk", sdkName},
                 {"placement", placement}};
  if (durationMs) e["duration"] = *durationMs;
  Emit(std::move(e));
}

void AnalyticsSdk::SetCustomDimension01(const std::string& dimension) {
  Emit({{"kind", "dimension"}, {"dimension01", dimension}});
}

void AnalyticsSdk::NamedEvent(const std::string& name) { Emit({{"kind", "named"}, {"event", name}}); }

void AnalyticsSdk::StartTimer(const std::string& key) {
  // Starting a key that is already running replaces its timer and drops the time counted so far.
  timers_[key] = Timer{eng::Time::realtimeSinceStartup(), 0, false};
}

void AnalyticsSdk::PauseTimer(const std::string& key) {
  auto it = timers_.find(key);
  // A second pause would count the stretch since startedAt twice.
  if (it == timers_.end() || it->second.paused) return;
  // Started at 10 s and paused at 12.5 s, this adds 2.5; resumed at 20 s and stopped at 21 s, it
  // adds 1, and StopTimer returns 3500.
  it->second.accumulated += eng::Time::realtimeSinceStartup() - it->second.startedAt;
  it->second.paused = true;
}

void AnalyticsSdk::ResumeTimer(const std::string& key) {
  auto it = timers_.find(key);
  if (it == timers_.end() || !it->second.paused) return;
  it->second.startedAt = eng::Time::realtimeSinceStartup();
  it->second.paused = false;
}

int64_t AnalyticsSdk::StopTimer(const std::string& key) {
  auto it = timers_.find(key);
  if (it == timers_.end()) return 0;
  // Adds the stretch still running, or does nothing if the timer is already paused. The map is not
  // changed, so the iterator stays valid.
  PauseTimer(key);
  // The cast drops fractions of a millisecond.
  const auto ms = static_cast<int64_t>(it->second.accumulated * 1000.0);
  timers_.erase(it);
  return ms;
}

std::string AnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const {
  if (!remoteReady_) return defaultValue;
  auto it = remote_.find(key);
  // A remote value that is present but empty is returned as it is, not replaced by the default.
  return it == remote_.end() ? defaultValue : it->second;
}

void AnalyticsSdk::ApplyRemoteValues(std::map<std::string, std::string> values) {
  // The whole set is replaced, so a key missing from the new values falls back to its default
  // again.
  remote_ = std::move(values);
  // Set before the event, so that handlers can already read the new values.
  remoteReady_ = true;
  onRemoteConfigsUpdated.Invoke();
}

}  // namespace platform
