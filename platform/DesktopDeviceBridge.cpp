#include "platform/DesktopDeviceBridge.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace platform {

std::string CountryOfLocaleName(const std::string& name) {
  const auto bar = name.find('_');
  if (bar == std::string::npos) return {};
  const auto end = name.find_first_of(".@", bar);
  return name.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
}

namespace {

std::string ProcessLocaleName() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(var); value && *value) return value;
  return {};
}

}  // namespace

std::optional<Locale> DesktopDeviceBridge::DefaultLocale() const {
  const std::string name = ProcessLocaleName();
  return Locale{name.substr(0, name.find('_')), RegionName()};
}

std::string DesktopDeviceBridge::RegionName() const {
  return country_.empty() ? CountryOfLocaleName(ProcessLocaleName()) : country_;
}

void DesktopDeviceBridge::Toast(const std::string& text) { spdlog::info("toast: {}", text); }

void DesktopDeviceBridge::Vibrate(const std::string& pattern, int repeat) {
  spdlog::info("vibrate: pattern {} repeat {}", pattern, repeat);
}

void DesktopDeviceBridge::OpenUrl(const std::string& url) { spdlog::info("open url: {}", url); }

}  // namespace platform
