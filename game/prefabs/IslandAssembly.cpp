/*
 * Mounts the hiring panel, turns each built root and its layout into an island, and gives the
 * islands to a manager stored on the game. The guide, coin counter and travel pop-up come last.
 */
#include "game/prefabs/IslandAssembly.h"

#include "game/core/GamePlay.h"
#include "game/crowd/HirePop.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/WorkerHireRow.h"
#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "ui/GameScreen.h"
#include "ui/UIManager.h"

namespace GGame {

void AssembleEconomy(GamePlay& game, UIManager& ui, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts,
                     const EconomyLinks& links) {
  // The panel may be null; the worker row and the guide are then skipped, and the rest is still
  // assembled.
  HirePop* panel = MountHirePop(ui, links.hireGuide);
  if (panel) AddWorkerRow(panel->gameObject(), links.workers, UITheme{});
  std::vector<Island*> islands;
  // Roots and layouts pair by index up to the shorter list: three roots with two layouts give two
  // islands.
  for (size_t i = 0; i < islandRoots.size() && i < layouts.size(); ++i)
    islands.push_back(AttachIsland(*islandRoots[i], layouts[i], links.openings));
  game.islandMan = AttachIslandMan(islandMan, islands);
  if (panel && !islandRoots.empty() && !layouts.empty()) BuildGuide(islandRoots.front()->transform(), layouts.front());
  if (GameScreen* hud = ui.GameScreen.Get(); hud && hud->CoinUI) AttachCoinUI(*hud->CoinUI);
  ui.islandUI = TravelPopupPrefab(links.travel);
}

}  // namespace GGame
