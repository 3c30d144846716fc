/*
 * Wires the finished islands and interface together: it selects the current island for hiring,
 * attaches an Island to each root, gives them to the manager, then adds the guide, coin counter
 * and travel pop-up.
 */
#include "prefabs/IslandAssembly.h"

#include "game/core/GamePlay.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "prefabs/EconomyPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/GameScreen.h"
#include "ui/UIManager.h"

namespace GGame {

void AssembleEconomy(GamePlay& game, UIManager& ui, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts,
                     const EconomyLinks& links) {
  // Levels count from one and islands from zero, so level 1 selects island 0.
  links.models.hiring.SelectIsland(Game::User().LevelNum() - 1);
  std::vector<Island*> islands;
  // The shorter list sets the count, so a root without a layout gets no Island.
  for (size_t i = 0; i < islandRoots.size() && i < layouts.size(); ++i)
    islands.push_back(AttachIsland(*islandRoots[i], layouts[i], links.openings, links.models.tutorial));
  game.islandMan = AttachIslandMan(islandMan, islands);
  if (!islandRoots.empty() && !layouts.empty())
    BuildGuide(islandRoots.front()->transform(), layouts.front(), links.models.tutorial);
  if (GameScreen* hud = ui.GameScreen.Get(); hud && hud->CoinUI) AttachCoinUI(*hud->CoinUI, links.wallet);
  ui.islandUI = TravelPopupPrefab(links.travel);
}

}  // namespace GGame
