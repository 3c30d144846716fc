#pragma once
// IslandAssembly: turns the start scene's built islands and interface into the playing game: the islands with
// their ways, gates and ports, the island manager, the hiring panel linked to the tutorial guide, the HUD coin
// counter and the travel pop-up. Every anchor was built while the islands were (GameAnchorBuilders); they exist
// before this runs.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/IslandLayout.h"
#include "game/crowd/HireGuide.h"
#include "ui/IslandTravel.h"

namespace GGame {

class GamePlay;
class IslandOpenings;
class IslandWorkers;
class UIManager;

/// What the assembled economy calls upward and follows: the panel's tutorial step, the travel pop-up's island
/// switch, the island-openings model the islands' ways follow and the workers' model the panel sells from.
struct EconomyLinks {
  HireGuide& hireGuide;
  IslandTravel& travel;
  IslandOpenings& openings;
  IslandWorkers& workers;
};

/// Everything above; islandRoots in island order, matching layouts.
void AssembleEconomy(GamePlay& game, UIManager& ui, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts,
                     const EconomyLinks& links);

}  // namespace GGame
