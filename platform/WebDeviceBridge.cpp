/*
 * Answers device questions from the browser through small JavaScript functions. The language tag
 * supplies the locale and, unless a country was given, the region; vibration patterns are parsed
 * in C++ before they cross over.
 */
#include "platform/WebDeviceBridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <spdlog/spdlog.h>

#include "platform/DesktopDeviceBridge.h"

namespace platform {
namespace {

// The EM_JS bodies are JavaScript, which the C++ formatter would break (=== becomes == =).
// clang-format off
EM_JS(char*, crowd_browser_language, (), {
  const text = (typeof navigator !== 'undefined' && navigator.language) || "";
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});
// clang-format on
// The pattern is off, on, off, on ... milliseconds; the browser's starts with on, so it leads with 0 ms on.
// clang-format off
EM_JS(int, crowd_vibrate, (const unsigned* ms, int count), {
  if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return 0;
  const pattern = [0];
  for (let i = 0; i < count; ++i) pattern.push(HEAPU32[(ms >> 2) + i]);
  return navigator.vibrate(pattern) ? 1 : 0;
});
// With noopener the opened page gets no handle on the game's window.
EM_JS(void, crowd_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
// clang-format on

std::string BrowserLanguage() {
  // The JavaScript side allocates this buffer with _malloc, so it is copied and then freed here.
  char* text = crowd_browser_language();
  std::string language = text;
  std::free(text);
  return language;
}

}  // namespace

std::unique_ptr<DeviceBridge> MakeDeviceBridge(const std::string& country) {
  return std::make_unique<WebDeviceBridge>(country);
}

std::optional<Locale> WebDeviceBridge::DefaultLocale() const {
  const std::string language = BrowserLanguage();
  // "en-US" gives "en"; a tag without a dash, such as "de", is taken whole because find returns
  // npos.
  return Locale{language.substr(0, language.find('-')), RegionName()};
}

std::string WebDeviceBridge::RegionName() const {
  if (!country_.empty()) return country_;
  const std::string language = BrowserLanguage();
  const auto dash = language.find('-');
  return dash == std::string::npos ? std::string() : language.substr(dash + 1);
}

void WebDeviceBridge::Toast(const std::string& text) { spdlog::info("toast: {}", text); }

void WebDeviceBridge::Vibrate(const std::string& pattern, int repeat) {
  const auto ms = ParseVibrationPattern(pattern);
  if (!ms) {
    spdlog::warn("vibrate: pattern \"{}\" is not a list of milliseconds; nothing played", pattern);
    return;
  }
  // The list {0, 200} reaches the browser as 0, 0, 200: on for 0 ms, off for 0 ms, on for 200 ms.
  if (!crowd_vibrate(ms->data(), static_cast<int>(ms->size())))
    spdlog::info("vibrate: the browser cannot vibrate; pattern {} repeat {}", pattern, repeat);
}

void WebDeviceBridge::OpenUrl(const std::string& url) {
  spdlog::info("open url: {}", url);
  // rfind from position 0 can match only at the very start, so a scheme further inside the text
  // does not count.
  if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) crowd_open_url(url.c_str());
}

}  // namespace platform
