/*
 * Defines the skin manager's constructor, which sets nothing up.
 */
#include "game/core/SkinManager.h"

namespace GGame {

SkinManager::SkinManager() = default;

}  // namespace GGame
