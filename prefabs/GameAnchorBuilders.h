#pragma once
// GameAnchorBuilders: the one map of anchor builders the game builds its islands with, a builder per layout list
// (walls, stops, dorms, the hiring spot, the upgrade board, rooms, money tables, VIPs, gates and port parts). Lists without one
// (bridges, guide targets) keep the scene builder's placeholder look. Tests build islands with this map too.
#include <map>
#include <string>

#include "game/core/HirePanelDoor.h"
#include "game/core/Upgrades.h"
#include "game/crowd/TableLinks.h"
#include "prefabs/GameModels.h"
#include "prefabs/SceneBuilder.h"

namespace GGame {

class IslandOpenings;
class Wallet;

/// What the built anchors call upward and the models they follow; the references must outlive the built islands.
struct AnchorLinks {
  IslandOpenings& openings;
  GameModels& models;
  HirePanelDoor& hireDoor;
  TableLinks& tables;
  Wallet& wallet;  ///< what the money tables pay into
  Upgrades& upgrades;  ///< what the stops, tables and upgrade boards read and sell
};

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links);

}  // namespace GGame
