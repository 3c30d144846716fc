#pragma once
// FakeAnalyticsSdk: records every event in memory for tests; remote values are scripted with ApplyRemoteValues.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace platform {

class FakeAnalyticsSdk final : public AnalyticsSdk {
public:
  std::vector<nlohmann::ordered_json> events;
  int initializeCount = 0;

  void Initialize(const std::string&, const std::string&) override { ++initializeCount; }
  /// The "event" texts of the recorded events of one kind, in order.
  std::vector<std::string> Names(const std::string& kind) const;

protected:
  void Emit(nlohmann::ordered_json event) override { events.push_back(std::move(event)); }
};

}  // namespace platform
