/*
 * Builds a store page address from the publisher settings and hands it to the device to open.
 */
#include "analytics/RateEvent.h"

#include <cctype>
#include <cstdio>

#include "platform/Services.h"

namespace GGame {

std::string RateEvent::StoreUrl(const std::string& host, const std::string& applicationId) {
  std::string id;
  // The unsigned type keeps isalnum defined for bytes above 127.
  for (unsigned char c : applicationId) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
      id += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminator: a space becomes %20.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      id += escaped;
    }
  }
  return host + "/store/apps/details?id=" + id;
}

void RateEvent::Run() {
  const auto& settings = platform::Platform().settings;
  platform::Platform().device().OpenUrl(StoreUrl(settings.storeHost, settings.applicationId));
}

}  // namespace GGame
