#pragma once
// Economy prefabs: the islands with their walls, bridges, gates and port parts, the guard unlock zones of dorms
// and rooms, the tutorial guide and its line, the HUD coin counter and the travel pop-up. They build onto the
// scene builder's anchor objects and read the editor values those carry.
//
// Walls: a wall with "opensAt": "way" closes the island until enough of it is open (the Island's boxes); one with
// "opensAt": "port" closes the bridge until every port part is paid. Gates carry "to", the island they lead to.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/IslandLayout.h"
#include "game/core/Prefab.h"
#include "prefabs/SceneBuilder.h"
#include "ui/IslandTravel.h"

namespace GGame {

class CoinUI;
class Wallet;
class GuideManager;
class Hiring;
class IslandOpenings;
class Tutorial;
struct GameModels;
class Island;
class IslandMan;
class TravelGate;
class PlayerController;
class UnlockPort;

/// Seconds into the travel pop-up's animation at which the island switches; the animation lasts kTravelShow.
inline constexpr float kTravelSwitch = 0.8f;
inline constexpr float kTravelShow = 1.0f;

/// A port part on its anchor: the trigger, the finished part (first child) and the payment area (second child)
/// with its cost label, and the animator with "UnlockBridge"; it completes through openings.
UnlockPort* AttachPort(eng::GameObject& anchor, int crossing, int part, glm::vec3 size, IslandOpenings& openings);
/// A gate leading to island index `islandIndex`.
TravelGate* AttachGate(eng::GameObject& anchor, int islandIndex, bool back, glm::vec3 size, Hiring& hiring);
/// An unlock zone under the locked marker of every dorm and room of the island (they must exist).
void AttachUnlockZones(eng::Transform& island, IslandOpenings& openings, Tutorial& tutorial);
/// The Island of a built island root: positions, walls, bridges (hidden until the way opens), gates, ports, the
/// buildings the tutorial's end refreshes, and the unlock zones; its ways follow openings.
Island* AttachIsland(eng::GameObject& island, const IslandLayout& layout, IslandOpenings& openings, Tutorial& tutorial);
/// The island manager on root; islands in island order.
IslandMan* AttachIslandMan(eng::GameObject& root, const std::vector<Island*>& islands);
/// The guide manager and its line under the first island; targets from its "guideTargets" ("step", "target").
GuideManager* BuildGuide(eng::Transform& firstIsland, const IslandLayout& layout, Tutorial& tutorial);
/// The coin counter behaviour on the HUD's coin pill (children "Icon" and "Text"), showing the wallet's balance.
CoinUI* AttachCoinUI(eng::GameObject& pill, Wallet& wallet);
/// The travel pop-up: a full-screen card whose animation switches the island through travel at kTravelSwitch.
Prefab TravelPopupPrefab(IslandTravel& travel);
/// Builders for the "gates" and "portParts" lists, added to a scene builder's map. Bridges keep the builder's
/// placeholder look; the Island shows them once the way opens.
void AddEconomyBuilders(std::map<std::string, AnchorBuilder>& builders, IslandOpenings& openings, Hiring& hiring);

}  // namespace GGame
