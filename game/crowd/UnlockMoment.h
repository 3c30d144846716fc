#pragma once
// UnlockMoment: what the player sees, hears and feels when a stop, a building or a port part opens: a burst of
// confetti over it, and the act "opened" (its sound and a short vibration, where the composition connects them).
#include <glm/glm.hpp>

namespace GGame {

/// Trace-free and headless-safe: the burst only ages without a window, the sound goes to the silent backend.
void CelebrateUnlock(glm::vec3 where);

}  // namespace GGame
