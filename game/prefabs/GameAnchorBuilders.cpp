#include "game/prefabs/GameAnchorBuilders.h"

#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "game/prefabs/RoomPrefabs.h"

namespace GGame {

std::map<std::string, AnchorBuilder> GameAnchorBuilders(const AnchorLinks& links) {
  std::map<std::string, AnchorBuilder> builders = DefaultAnchorBuilders();
  AddCrowdBuilders(builders, links.ports, links.models, links.hireDoor);
  AddRoomBuilders(builders, links.models, links.tables);
  AddEconomyBuilders(builders, links.models.hiring);
  return builders;
}

}  // namespace GGame
