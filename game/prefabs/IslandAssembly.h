#pragma once
// IslandAssembly: turns the start scene's built islands and interface into the playing game: the islands with
// their ways, gates and ports, the island manager, the hiring panel linked to the tutorial guide, the HUD coin
// counter and the travel pop-up. The stops, dorms, hiring spot and rooms attach themselves to their anchors while
// the islands are built (AnchorAttachers); they exist before this runs.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/IslandLayout.h"

namespace GGame {

class GamePlay;
class PlayerController;
class UIManager;

/// Everything above; islandRoots in island order, matching layouts.
void AssembleEconomy(GamePlay& game, UIManager& ui, PlayerController& avatar, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts);

}  // namespace GGame
