/*
 * Opens the first haptic device that can rumble and holds it until destruction; with none,
 * m_haptic stays null and Rumble returns false.
 */
#include "audio/HapticRumble.h"

namespace GGame {

HapticRumble::HapticRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !m_haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        // A device is kept only if it supports rumble and its setup succeeds; otherwise its handle
        // is closed before the next is tried.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            m_haptic = haptic;
        else if (haptic)
            SDL_HapticClose(haptic);
    }
}

HapticRumble::~HapticRumble() {
    if (m_haptic) SDL_HapticClose(m_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool HapticRumble::Rumble(float strength, unsigned ms) {
    return m_haptic && SDL_HapticRumblePlay(m_haptic, strength, ms) == 0;
}

}  // namespace GGame
