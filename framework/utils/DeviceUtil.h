#pragma once
// DeviceUtil: recognises phones with a notch from their model name or their screen size.

#include "framework/utils/DeviceInfo.h"

namespace GGame {

class DeviceUtil {
public:
  DeviceUtil() = delete;

  /// Model starting with "iPhone10" or "iPhone11", or a screen of 2436 x 1125 or 720 x 1560 (either way round).
  static bool IsIphoneXDevice(const DeviceInfo& device = DeviceInfo::Current());
};

}  // namespace GGame
