/*
 * Passes one map through each group in turn, so a later group wins where two set the same list.
 * The room builders keep references to what links names, so those objects must outlive the map.
 */
#include "prefabs/GameAnchorBuilders.h"

#include "prefabs/CrowdPlacePrefabs.h"
#include "prefabs/EconomyPrefabs.h"
#include "prefabs/RoomPrefabs.h"
#include "prefabs/UpgradeBoardPrefab.h"

namespace GGame {

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links) {
  std::map<std::string, AnchorBuilder> builders = DefaultAnchorBuilders();
  AddCrowdBuilders(builders, links.openings, links.models, links.hireDoor, links.upgrades);
  AddRoomBuilders(builders, links.models, links.tables, links.wallet, links.upgrades);
  AddEconomyBuilders(builders, links.openings, links.models.hiring);
  AddUpgradeBuilders(builders, links.upgrades, links.models.tutorial);
  return builders;
}

}  // namespace GGame
