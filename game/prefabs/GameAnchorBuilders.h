#pragma once
// GameAnchorBuilders: the one map of anchor builders the game builds its islands with, a builder per layout list
// (walls, stops, dorms, the hiring spot, rooms, money tables, VIPs, gates and port parts). Lists without one
// (bridges, guide targets) keep the scene builder's placeholder look. Tests build islands with this map too.
#include <map>
#include <string>

#include "game/core/HirePanelDoor.h"
#include "game/crowd/PortReveal.h"
#include "game/crowd/TableLinks.h"
#include "game/prefabs/GameModels.h"
#include "game/prefabs/SceneBuilder.h"

namespace GGame {

/// What the built anchors call upward; the references must outlive the built islands.
struct AnchorLinks {
  PortReveal& ports;
  GameModels& models;
  HirePanelDoor& hireDoor;
  TableLinks& tables;
};

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links);

}  // namespace GGame
