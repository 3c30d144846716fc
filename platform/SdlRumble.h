#pragma once
// SdlRumble: a rumble on the first haptic device SDL finds (a gamepad, usually), the desktop's stand-in for a
// phone's vibration motor. Opens the device when constructed; Rumble reports false when there is none.
#include <SDL.h>

namespace platform {

class SdlRumble {
public:
  SdlRumble();
  ~SdlRumble();
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  /// Rumbles at strength 0 to 1 for ms milliseconds; false when no device could play it.
  bool Rumble(float strength, unsigned ms);

private:
  bool subsystem_ = false;
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace platform
