/*
 * Filters the recorded events by kind; a missing "kind" or "event" member reads as empty text.
 */
#include "platform/FakeAnalyticsSdk.h"

namespace platform {

std::vector<std::string> FakeAnalyticsSdk::Names(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.value("kind", "") == kind) out.push_back(e.value("event", ""));
  return out;
}

}  // namespace platform
