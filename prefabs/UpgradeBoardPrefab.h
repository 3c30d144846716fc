#pragma once
// The upgrade board: each island's "upgradeBoard" entry becomes a pad (a trigger of the entry's size with a floor
// mark) that opens the interface's upgrade panel, built into its UpgradePanel::kSlot on first use over the upgrades
// model the composition hands in.
#include <map>
#include <string>

#include "game/core/Upgrades.h"
#include "prefabs/SceneBuilder.h"

namespace GGame {

class Tutorial;
class UIManager;
class UpgradePanel;

/// The screen manager's upgrade panel, built on the first call; null (and logged) when the interface has no slot.
UpgradePanel* MountUpgradePanel(UIManager& screens, Upgrades& upgrades);
/// The builder of the "upgradeBoard" list, added to a scene builder's map; the pads open once tutorial is finished.
void AddUpgradeBuilders(std::map<std::string, AnchorBuilder>& builders, Upgrades& upgrades, const Tutorial& tutorial);

}  // namespace GGame
