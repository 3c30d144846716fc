#pragma once
// The first island as the benchmarks measure it: the shipped layout with its stops, dorms and rooms open and their
// hired units counted, past the tutorial, and the avatar's formation full; and the helpers the crowd benchmarks share.
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Follower.h"
#include "prefabs/PersonPrefabs.h"

namespace bench {

/// Builds the game into `engine` as the binary does (app::ComposeGame, headless, seed 1) on a store of its own
/// (a fresh file in the temporary folder) that holds the first island's openings; false with `error`.
bool LoadFirstIsland(eng::Engine& engine, std::string& error);
/// Steps `engine` through `seconds` of game time at 60 frames a second.
void Run(eng::Engine& engine, double seconds);
/// One follower made by `prefab` (null when it makes none).
GGame::Follower* Spawn(const GGame::Prefab& prefab);
/// Fills the avatar's formation (people, contestants and hired recruiters); the count seated, -1 without an avatar.
int FillFormation();

}  // namespace bench
