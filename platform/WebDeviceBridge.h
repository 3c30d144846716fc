#pragma once
// WebDeviceBridge: the browser as the device. Region from --country when given, else from the browser's language
// ("en-US" -> "US"). A vibration goes to navigator.vibrate where the browser has it (phones; desktops have none and
// it becomes a log line). Toasts are log lines (the browser console); URLs open in a new tab, http and https only.
#include "platform/DeviceBridge.h"

namespace platform {

class WebDeviceBridge final : public DeviceBridge {
public:
  explicit WebDeviceBridge(std::string country) : country_(std::move(country)) {}
  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string DeviceModel() const override { return "browser"; }
  std::optional<Locale> DefaultLocale() const override;
  std::string RegionName() const override;
  void Toast(const std::string& text) override;
  void Vibrate(const std::string& pattern, int repeat) override;
  void OpenUrl(const std::string& url) override;

private:
  std::string country_;
};

}  // namespace platform
