#pragma once

namespace GGame {

/// The level-based template's level service; this game keeps it as an empty object behind Game::LevelManager().
class LevelManager1 {};

}  // namespace GGame
