#pragma once
// IslandAssembly: turns the start scene's built islands and interface into the playing game: the islands with
// their ways, gates and ports, the island manager, the hiring on the current island, the tutorial's guide line,
// the HUD coin counter and the travel pop-up. Every anchor was built while the islands were
// (GameAnchorBuilders); they exist before this runs.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/HirePanelDoor.h"
#include "game/core/IslandLayout.h"
#include "prefabs/GameModels.h"
#include "ui/IslandTravel.h"

namespace GGame {

class GamePlay;
class IslandOpenings;
class IslandWorkers;
class UIManager;
class Wallet;

/// What the assembled economy reads, calls and follows: the game's models, the door the hiring panel opens and
/// closes by (the interface's panel and the hiring spots share it), the travel pop-up's island switch, the
/// island-openings model the islands' ways follow and the workers' model the hiring panel sells from.
struct EconomyLinks {
  GameModels& models;
  HirePanelDoor& hireDoor;
  IslandTravel& travel;
  IslandOpenings& openings;
  Wallet& wallet;          ///< the islands' cash the HUD counter shows
  IslandWorkers& workers;  ///< the islands' hired workers, whom each island's crew walks
};

/// Everything above; islandRoots in island order, matching layouts.
void AssembleEconomy(GamePlay& game, UIManager& ui, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts,
                     const EconomyLinks& links);

}  // namespace GGame
