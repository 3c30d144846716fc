/*
 * Looks a key up in the activated values first and the defaults second; fetched_ is not consulted,
 * so fetched values stay unseen until activated.
 */
#include "platform/RemoteConfigClient.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators.
  return "UnavailableOther";
}

std::string RemoteConfigClient::GetString(const std::string& key) const {
  // Presence decides, not content: a key activated with empty text still hides its default.
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

}  // namespace platform
