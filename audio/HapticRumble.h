#pragma once
// HapticRumble: the desktop's stand-in for a phone vibration, a rumble on the first haptic device SDL finds
// (a gamepad, usually). Opened on first use; Rumble reports false when there is none.
#include <SDL.h>

namespace GGame {

class HapticRumble {
public:
    HapticRumble();
    ~HapticRumble();
    HapticRumble(const HapticRumble&) = delete;
    HapticRumble& operator=(const HapticRumble&) = delete;

    /// Rumbles at strength 0 to 1 for ms milliseconds; false when no device could play it.
    bool Rumble(float strength, unsigned ms);

private:
    SDL_Haptic* m_haptic = nullptr;
};

}  // namespace GGame
