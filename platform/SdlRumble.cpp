/*
 * Takes the first haptic device that opens and can rumble, and holds it until destruction.
 */
#include "platform/SdlRumble.h"

namespace platform {

SdlRumble::SdlRumble() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_) return;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // A device that opens but fails either rumble check is closed at once, and the search moves to
    // the next index.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) haptic_ = haptic;
    else if (haptic) SDL_HapticClose(haptic);
  }
}

SdlRumble::~SdlRumble() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlRumble::Rumble(float strength, unsigned ms) {
  return haptic_ && SDL_HapticRumblePlay(haptic_, strength, ms) == 0;
}

}  // namespace platform
