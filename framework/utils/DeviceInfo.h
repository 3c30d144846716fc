#pragma once
// DeviceInfo: what the running device says about itself, read from the device bridge and the screen.

#include <string>

namespace GGame {

struct DeviceInfo {
  std::string model;       ///< as the device reports it, e.g. "iPad7,3" or "Pixel 6"
  int screenWidth = 1080;  ///< pixels
  int screenHeight = 1920;

  /// The device the current engine runs on: the bridge's model and the window's size.
  static DeviceInfo Current();
};

}  // namespace GGame
