#pragma once
// DeviceInfo: what the running device says about itself, filled in once at start-up by the device bridge (and by
// tests). Until then the model is empty and the screen is the portrait reference size.

#include <string>

namespace GGame {

struct DeviceInfo {
    std::string model;       ///< as the device reports it, e.g. "iPad7,3" or "Pixel 6"
    int screenWidth = 1080;  ///< pixels
    int screenHeight = 1920;

    /// The process-wide record; main thread only.
    static DeviceInfo& Current();
};

}  // namespace GGame
