/*
 * Switches the scene to one island by deactivating the others and letting the chosen one place the
 * avatar.
 */
#include "game/economy/IslandMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/GamePlay.h"
#include "game/economy/CoinUI.h"
#include "game/economy/Island.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/NextIslandUI.h"

namespace GGame {

IslandMan* IslandMan::Current() {
  GamePlay* game = GamePlay::Instance();
  return game ? game->islandMan.Get() : nullptr;
}

Island* IslandMan::At(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(Islands.size())) return nullptr;
  return Islands[static_cast<size_t>(idx)].Get();
}

void IslandMan::ChangeIsland(int idx, bool back) {
  // The icon changes before idx is matched to an island, so idx must be a valid index.
  if (CoinUI* counter = CoinUI::Hud()) counter->ChangeIcon(idx);
  for (size_t i = 0; i < Islands.size(); ++i) {
    Island* island = Islands[i].Get();
    if (!island) continue;
    const bool current = static_cast<int>(i) == idx;
    // Deactivating the island left behind also ends a port payment still running there, through
    // UnlockPort's OnDisable.
    island->gameObject().SetActive(current);
    if (!current) continue;
    if (back) island->InitBack();
    else island->Init();
  }
}

}  // namespace GGame
