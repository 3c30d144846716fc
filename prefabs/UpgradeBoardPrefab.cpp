/*
 * Turns a layout's upgrade entries into walk-on pads and builds the panel they open.
 * AddUpgradeBuilders registers a builder that runs AttachBoard on an anchor; the UpgradeBoard
 * added there holds a callback that ends in MountUpgradePanel. The builder and the pads refer to
 * the caller's upgrades and tutorial without owning them, so both must outlive them.
 */
#include "prefabs/UpgradeBoardPrefab.h"

#include <cctype>
#include <spdlog/spdlog.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Shapes.h"
#include "game/core/Progression.h"
#include "game/economy/UpgradeBoard.h"
#include "ui/SpriteArt.h"
#include "ui/UIManager.h"
#include "ui/UITheme.h"
#include "ui/UpgradePanel.h"

namespace GGame {
namespace {

constexpr glm::vec4 kPadColor{0.36f, 0.42f, 0.95f, 1.0f};
constexpr glm::vec4 kRimColor{0.95f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec2 kCurrencyIconSize{72.0f};
// Added once to the full width and depth, so 0.125 shows on each side.
constexpr float kRim = 0.25f;  // world units of the light border around the pad

// The island index of an anchor: the number its island root's name ends with (anchor -> its list -> island).
int IslandIndexOf(const eng::GameObject& anchor) {
  const eng::Transform* list = anchor.transform().parent();
  const eng::Transform* island = list ? list->parent() : nullptr;
  const std::string name = island ? island->gameObject().name : std::string();
  // Walks back over the trailing digits: a root named "Island12" gives 12, so index 11. No parent
  // or no trailing number gives 0. The cast is needed because isdigit is undefined for negative
  // char values.
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  return digits < name.size() ? std::stoi(name.substr(digits)) - 1 : 0;
}

void AttachBoard(eng::GameObject& anchor, const AnchorDef& def, Upgrades& upgrades, const Tutorial& tutorial) {
  // Running the builder twice on one anchor must not stack a second trigger and second boxes.
  if (anchor.GetComponent<UpgradeBoard>()) return;
  auto* box = anchor.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  // The collider's size is local, so the anchor's world scale is divided out: 4 units under a
  // scale of 2 are stored as 2.
  box->size = def.size / anchor.transform().lossyScale();
  // The rim is thinner than the pad (0.02 against 0.04), so the pad's colour stays on top where
  // they overlap.
  eng::render::MakeBox(&anchor.transform(), {def.size.x + kRim, 0.02f, def.size.z + kRim}, kRimColor);
  eng::render::MakeBox(&anchor.transform(), {def.size.x, 0.04f, def.size.z}, kPadColor);
  // The interface is looked up when the callback runs, not now, so a pad can be built before any
  // UIManager exists.
  anchor.AddComponent<UpgradeBoard>(
      [&upgrades]() -> UpgradePanel* {
        UIManager* screens = UIManager::Instance();
        return screens ? MountUpgradePanel(*screens, upgrades) : nullptr;
      },
      IslandIndexOf(anchor), tutorial);
}

}  // namespace

UpgradePanel* MountUpgradePanel(UIManager& screens, Upgrades& upgrades) {
  eng::Transform* slot = screens.transform().Find(UpgradePanel::kSlot);
  if (!slot) {
    spdlog::error("the interface has no \"{}\" slot; the upgrade board is left out", UpgradePanel::kSlot);
    return nullptr;
  }
  // The component on the slot is the only record that the panel was built; every pad therefore
  // shares one panel.
  if (auto* built = slot->gameObject().GetComponent<UpgradePanel>()) return built;
  const UITheme theme;
  UpgradePanel& panel = BuildUpgradePanel(slot->gameObject(), theme, upgrades);
  panel.currencies = MakeSprites(CurrencyIcons(), kCurrencyIconSize);
  panel.tints = CurrencyColors();
  return &panel;
}

void AddUpgradeBuilders(std::map<std::string, AnchorBuilder>& builders, Upgrades& upgrades, const Tutorial& tutorial) {
  builders["upgradeBoard"] = [&upgrades, &tutorial](eng::GameObject& anchor, const AnchorDef& def) {
    AttachBoard(anchor, def, upgrades, tutorial);
  };
}

}  // namespace GGame
