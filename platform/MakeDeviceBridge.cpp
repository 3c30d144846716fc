// The desktop build's device (the web build's is in WebDeviceBridge.cpp).
#include "platform/DesktopDeviceBridge.h"

namespace platform {

std::unique_ptr<DeviceBridge> MakeDeviceBridge(const std::string& country) {
  return std::make_unique<DesktopDeviceBridge>(country);
}

}  // namespace platform
