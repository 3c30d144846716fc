#include "game/prefabs/GameAnchorBuilders.h"

#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "game/prefabs/RoomPrefabs.h"

namespace GGame {

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links) {
  std::map<std::string, AnchorBuilder> builders = DefaultAnchorBuilders();
  AddCrowdBuilders(builders, links.openings, links.hireGuide);
  AddRoomBuilders(builders, links.guideLine, links.tables, links.wallet);
  AddEconomyBuilders(builders, links.openings);
  return builders;
}

}  // namespace GGame
