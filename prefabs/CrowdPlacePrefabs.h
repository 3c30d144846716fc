#pragma once
// The buildings of the crowd: buses, bus stops, dorms with their zones, and the hiring spot. Stops and dorms attach
// to the scene builder's anchor objects; their queues are laid out in hundredths of the anchor's units, so the
// anchor is scaled like the avatar and the visible parts sit under a child that undoes that scale. Each Attach
// builds once per anchor; a second call returns the component the first one made.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/HirePanelDoor.h"
#include "game/core/Prefab.h"
#include "game/core/Upgrades.h"
#include "prefabs/GameModels.h"
#include "prefabs/SceneBuilder.h"

namespace GGame {

class BusStop;
class Dorm;
class IslandOpenings;
class JobSection;

/// Scale of stops and dorms (the avatar's, see AvatarPrefab).
inline constexpr float kPlaceScale = 50.0f;

struct BusStopDef {
  int idx = 1;  ///< BusStopIdx
  int NumNeed = 2;
  int islandNum = 0;  ///< island index
  Prefab bus;
  eng::Transform* island = nullptr;  ///< parent of new persons
  glm::vec3 zone{4, 1, 3};           ///< the zone's extent, world units
};

/// Positions are world offsets in the dorm's own frame (unscaled, turned with the dorm).
struct DormDef {
  int idx = 1;
  int NumNeed = 3;
  std::vector<glm::vec3> spots{{-1.2f, 0, 0.5f}, {0, 0, 0.5f}, {1.2f, 0, 0.5f}};  ///< changing spots
  glm::vec3 enterPath{-1.5f, 0, -2.2f};
  glm::vec3 exitPath{1.5f, 0, -2.2f};
  glm::vec3 enterZone{-2.0f, 0, -2.5f};
  glm::vec3 exitZone{2.0f, 0, -2.5f};
  glm::vec3 zoneSize{3, 1, 2};  ///< extent of each zone
};

/// A bus carrying copies of `person`, driving at 8 units per second.
Prefab BusPrefab(Prefab person);
/// The stop with its unlock zone on the same object, which completes it through openings; upgrades: its bus
/// interval; models: the tutorial and the hiring it reads and moves.
BusStop* AttachBusStop(eng::GameObject& anchor, const BusStopDef& def, IslandOpenings& openings,
                       const Upgrades& upgrades, GameModels& models);
Dorm* AttachDorm(eng::GameObject& anchor, const DormDef& def, GameModels& models);
/// The hiring spot: a trigger of `size` (world units) with its floor mark; door opens and closes the panel.
JobSection* AttachHireSpot(eng::GameObject& anchor, glm::vec3 size, Tutorial& tutorial, HirePanelDoor& door);
/// The builders of the "busStops", "dorms" and "hireSpot" lists, added to a scene builder's map: each entry becomes
/// its stop, dorm or hiring spot with the editor values it carries; a stop or dorm numbered outside 1 to 8 is logged
/// and keeps its bare anchor.
void AddCrowdBuilders(std::map<std::string, AnchorBuilder>& builders, IslandOpenings& openings, GameModels& models,
                      HirePanelDoor& door, const Upgrades& upgrades);

}  // namespace GGame
