#include "game/economy/IslandMan.h"

#include "engine/core/GameObject.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "game/economy/CoinUI.h"
#include "game/economy/Island.h"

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
  if (CoinUI* counter = CoinUI::Hud()) counter->ChangeIcon(idx);
  for (size_t i = 0; i < Islands.size(); ++i) {
    Island* island = Islands[i].Get();
    if (!island) continue;
    const bool current = static_cast<int>(i) == idx;
    island->gameObject().SetActive(current);
    if (!current) continue;
    if (back) island->InitBack();
    else island->Init();
  }
}

void IslandMan::CheckWays(bool first, bool second) {
  User& u = Game::User();
  if (first && u.UnlockIsland1count.Value() >= Island::kIsland1Ways)
    if (Island* island = At(0)) island->Unlockbox1();
  if (second && u.UnlockIsland2count.Value() >= Island::kIsland2Ways)
    if (Island* island = At(1)) island->Unlockbox2();
}

}  // namespace GGame
