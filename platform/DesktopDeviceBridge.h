#pragma once
// DesktopDeviceBridge: region from --country when given, else from the process locale (LC_ALL, LC_MESSAGES, LANG:
// "en_US.UTF-8" -> "US"). A vibration rumbles the first haptic device SDL finds for the pattern's total on-time, or
// becomes a log line when there is none. Toasts and opened URLs are log lines.
#include <memory>
#include <optional>
#include <vector>

#include "platform/DeviceBridge.h"

namespace platform {

class SdlRumble;

class DesktopDeviceBridge final : public DeviceBridge {
public:
  /// country may be empty: read the process locale.
  explicit DesktopDeviceBridge(std::string country);
  ~DesktopDeviceBridge() override;
  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string DeviceModel() const override { return "desktop"; }
  std::optional<Locale> DefaultLocale() const override;
  std::string RegionName() const override;
  void Toast(const std::string& text) override;
  void Vibrate(const std::string& pattern, int repeat) override;
  void OpenUrl(const std::string& url) override;

private:
  std::string country_;
  std::unique_ptr<SdlRumble> rumble_;  // opened on the first vibration
  bool toldNoDevice_ = false;
};

/// The milliseconds of a vibration pattern ("off,on,off,on ..."); empty when the text is not such a list.
std::optional<std::vector<unsigned>> ParseVibrationPattern(const std::string& pattern);

/// The country part of a POSIX locale name ("en_US.UTF-8" -> "US", "C" -> "").
std::string CountryOfLocaleName(const std::string& name);

}  // namespace platform
