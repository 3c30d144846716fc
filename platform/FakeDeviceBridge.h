/*
 * Answers each query from a public field that a test may change at any time, and appends each
 * action's text to the list for its type. Nothing is shown, played or opened.
 */
#pragma once
// FakeDeviceBridge: scripted device for tests; records toasts, vibrations and URLs.
#include <stdexcept>
#include <vector>

#include "platform/DeviceBridge.h"

namespace platform {

class FakeDeviceBridge final : public DeviceBridge {
public:
  PlatformKind kind = PlatformKind::Desktop;
  std::string model = "desktop";
  // Unset by default, so DefaultLocale reports that the platform has none.
  std::optional<Locale> locale;
  std::string region;
  // Checked before locale, so it wins even when a locale is scripted.
  bool localeThrows = false;
  std::vector<std::string> toasts, vibrations, urls;

  PlatformKind Kind() const override { return kind; }
  std::string DeviceModel() const override { return model; }
  std::optional<Locale> DefaultLocale() const override {
    if (localeThrows) throw std::runtime_error("locale bridge failed");
    return locale;
  }
  std::string RegionName() const override { return region; }
  void Toast(const std::string& text) override { toasts.push_back(text); }
  // The repeat index is not recorded.
  void Vibrate(const std::string& pattern, int) override { vibrations.push_back(pattern); }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
};

}  // namespace platform
