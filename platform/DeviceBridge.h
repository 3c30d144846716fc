#pragma once
// DeviceBridge: what the game asks of the device itself.
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class PlatformKind { Android, IOS, Desktop };

struct Locale {
  std::string language;
  std::string country;  // may be empty
};

class DeviceBridge {
public:
  virtual ~DeviceBridge() = default;
  virtual PlatformKind Kind() const = 0;
  virtual std::string DeviceModel() const = 0;
  /// The default locale; empty when the platform has none.
  virtual std::optional<Locale> DefaultLocale() const = 0;
  /// The current region name of the process's culture settings (desktop); may be empty.
  virtual std::string RegionName() const = 0;
  /// A short on-screen message.
  virtual void Toast(const std::string& text) = 0;
  /// The vibration plug-in call: a pattern of milliseconds (off, on, off, on ...) and a repeat index (-1: once).
  virtual void Vibrate(const std::string& pattern, int repeat) = 0;
  /// Opens a URL in the platform's browser or store.
  virtual void OpenUrl(const std::string& url) = 0;
};

/// This build's device: the desktop one (DesktopDeviceBridge) or the browser's (WebDeviceBridge). `country` may be
/// empty: the platform's own region is used.
std::unique_ptr<DeviceBridge> MakeDeviceBridge(const std::string& country);

}  // namespace platform
