#pragma once
// DesktopDeviceBridge: region from --country when given, else from the process locale (LC_ALL, LC_MESSAGES, LANG:
// "en_US.UTF-8" -> "US"). Toasts, vibrations and opened URLs are log lines.
#include "platform/DeviceBridge.h"

namespace platform {

class DesktopDeviceBridge final : public DeviceBridge {
public:
  /// country may be empty: read the process locale.
  explicit DesktopDeviceBridge(std::string country) : country_(std::move(country)) {}
  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string DeviceModel() const override { return "desktop"; }
  std::optional<Locale> DefaultLocale() const override;
  std::string RegionName() const override;
  void Toast(const std::string& text) override;
  void Vibrate(const std::string& pattern, int repeat) override;
  void OpenUrl(const std::string& url) override;

private:
  std::string country_;
};

/// The country part of a POSIX locale name ("en_US.UTF-8" -> "US", "C" -> "").
std::string CountryOfLocaleName(const std::string& name);

}  // namespace platform
