/*
 * Answers the game's device calls on a desktop: locale and region come from environment variables,
 * vibration goes to SDL, and toasts and URLs go to the log. The two parsers at the top are pure
 * functions that the class builds on.
 */
#include "platform/DesktopDeviceBridge.h"

#include <charconv>
#include <cstdlib>
#include <spdlog/spdlog.h>

#include "platform/SdlRumble.h"

namespace platform {

std::string CountryOfLocaleName(const std::string& name) {
  const auto bar = name.find('_');
  if (bar == std::string::npos) return {};
  const auto end = name.find_first_of(".@", bar);
  // For "en_US.UTF-8" bar is 2 and end is 5, so this takes 2 characters from index 3: "US".
  return name.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
}

std::optional<std::vector<unsigned>> ParseVibrationPattern(const std::string& pattern) {
  std::vector<unsigned> ms;
  const char* at = pattern.data();
  const char* const end = at + pattern.size();
  for (;;) {
    unsigned value = 0;
    const auto [next, ec] = std::from_chars(at, end, value);
    // Spaces, signs and numbers too big for unsigned fail here too, as does a trailing comma:
    // "10," leaves an empty last entry.
    if (ec != std::errc()) return std::nullopt;  // also an empty entry
    ms.push_back(value);
    if (next == end) return ms;
    if (*next != ',') return std::nullopt;
    at = next + 1;
  }
}

namespace {

constexpr float kRumbleStrength = 0.5f;

unsigned TotalOnTime(const std::vector<unsigned>& ms) {
  unsigned on = 0;
  // Odd indexes are the on-times: 0,30,20,40 gives 30 + 40 = 70, and a single entry gives 0.
  for (size_t i = 1; i < ms.size(); i += 2) on += ms[i];
  return on;
}

std::string ProcessLocaleName() {
  // POSIX precedence, first match wins; a variable set to an empty string counts as unset.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(var); value && *value) return value;
  return {};
}

}  // namespace

DesktopDeviceBridge::DesktopDeviceBridge(std::string country) : country_(std::move(country)) {}

// Defined here because the unique_ptr needs the complete SdlRumble, which the header only
// forward-declares.
DesktopDeviceBridge::~DesktopDeviceBridge() = default;

std::optional<Locale> DesktopDeviceBridge::DefaultLocale() const {
  const std::string name = ProcessLocaleName();
  // Without an underscore find gives npos and the whole name becomes the language. A country given
  // at construction replaces only the country part.
  return Locale{name.substr(0, name.find('_')), RegionName()};
}

std::string DesktopDeviceBridge::RegionName() const {
  return country_.empty() ? CountryOfLocaleName(ProcessLocaleName()) : country_;
}

void DesktopDeviceBridge::Toast(const std::string& text) { spdlog::info("toast: {}", text); }

void DesktopDeviceBridge::Vibrate(const std::string& pattern, int repeat) {
  const auto ms = ParseVibrationPattern(pattern);
  if (!ms) {
    spdlog::warn("vibrate: pattern \"{}\" is not a list of milliseconds; nothing played", pattern);
    return;
  }
  if (!rumble_) rumble_ = std::make_unique<SdlRumble>();
  // Said once: a machine without a device would otherwise log every hire and pick-up.
  if (!rumble_->Rumble(kRumbleStrength, TotalOnTime(*ms)) && !toldNoDevice_) {
    spdlog::info("vibrate: no haptic device; pattern {} repeat {} (not said again)", pattern, repeat);
    toldNoDevice_ = true;
  }
}

void DesktopDeviceBridge::OpenUrl(const std::string& url) { spdlog::info("open url: {}", url); }

}  // namespace platform
