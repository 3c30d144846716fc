#pragma once
// IslandAssembly: turns the start scene's bare islands and interface into the playing game: the stops, dorms,
// hiring spot and rooms of every island from their anchors, the islands with their ways, gates and ports, the
// island manager, the hiring panel, the tutorial guide, the HUD coin counter and the travel pop-up.
//
// Building slots are numbered across the islands the way the profile keys are: stops and dorms 1-2 on the first
// island, 3-5 on the second, 6-8 on the third; an anchor's idx counts on its own island.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/IslandLayout.h"

namespace GGame {

class GamePlay;
class HirePop;
class PlayerController;
class UIManager;

/// First profile slot of stops and dorms on island index i (0 to 2).
int FirstPlaceSlot(int islandIndex);
/// The hiring panel in the interface's "HirePop" slot, with buttons "BuyRecu", "BuyGurad" and "CloseHire".
HirePop* BuildHirePanel(UIManager& ui);
/// Everything above; islandRoots in island order, matching layouts.
void AssembleEconomy(GamePlay& game, UIManager& ui, PlayerController& avatar, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts);

}  // namespace GGame
