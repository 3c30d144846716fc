/*
 * Builds one map by starting from the default builders and passing it in turn to the crowd, room,
 * economy and upgrade groups, which take what they need from the links.
 */
#include "game/prefabs/GameAnchorBuilders.h"

#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "game/prefabs/RoomPrefabs.h"
#include "game/prefabs/UpgradeBoardPrefab.h"

namespace GGame {

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links) {
  // This is the function's own map, returned by value.
  std::map<std::string, AnchorBuilder> builders = DefaultAnchorBuilders();
  AddCrowdBuilders(builders, links.openings, links.models, links.hireDoor, links.upgrades);
  AddRoomBuilders(builders, links.models, links.tables, links.wallet, links.upgrades);
  AddEconomyBuilders(builders, links.openings, links.models.hiring);
  AddUpgradeBuilders(builders, links.upgrades, links.models.tutorial);
  return builders;
}

}  // namespace GGame
