/*
 * Writes a log line for each attribution call and keeps no state between them.
 */
#include "platform/DesktopAttributionSdk.h"

#include <spdlog/spdlog.h>

#include "platform/PublisherSettings.h"

namespace platform {

void DesktopAttributionSdk::Instance(const std::string& apiKey) {
  spdlog::info("attribution: instance for key {}", Masked(apiKey));
}

void DesktopAttributionSdk::SetAppStoreType(AppStoreType type) {
  // Logged as the enum's number, so GooglePlay appears as 1.
  spdlog::info("attribution: app store type {}", static_cast<int>(type));
}

void DesktopAttributionSdk::Connect() { spdlog::info("attribution: connected"); }

}  // namespace platform
