/*
 * Defines the constructor out of line; the class holds no state.
 */
#include "game/core/EventManager.h"

namespace GGame {

EventManager::EventManager() = default;

}  // namespace GGame
