#include "game/prefabs/IslandAssembly.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ContentAnchor.h"
#include "game/core/GamePlay.h"
#include "game/crowd/PlayerController.h"
#include "game/economy/HirePop.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "game/prefabs/PersonPrefabs.h"
#include "game/prefabs/RoomPrefabs.h"
#include "ui/GameScreen.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {

constexpr glm::vec4 kPanel{0.1f, 0.12f, 0.2f, 0.92f};
constexpr glm::vec4 kRow{0.25f, 0.3f, 0.45f, 1.0f};
constexpr glm::vec4 kMax{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 kGold{0.95f, 0.76f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kRowWidth = 900, kRowHeight = 220;

std::vector<eng::GameObject*> Group(eng::Transform& island, const char* name) {
  std::vector<eng::GameObject*> out;
  if (eng::Transform* group = island.Find(name))
    for (eng::Transform* child : group->children()) out.push_back(&child->gameObject());
  return out;
}

struct RowParts {
  eng::ui::Image* bg;
  eng::GameObject* maxBg;
  eng::GameObject* coinGroup;
  eng::ui::Text* price;
  eng::GameObject* maxLabel;
};

/// One purchase row: the button with its caption, the price group and the maximum state on top.
RowParts BuildRow(eng::Transform& panel, const char* button, const char* caption, float y, std::function<void()> buy) {
  eng::ui::Button& press = MakeButton(panel, button, Place::At({0.5f, 0.5f}, {0, y}, {kRowWidth, kRowHeight}), kRow, {});
  press.onClick.Add(std::move(buy));
  eng::Transform& t = press.transform();
  MakeLabel(t, "Caption", Place::At({0, 0.5f}, {40, 0}, {400, 100}), caption, 56, kWhite,
            eng::ui::TextAnchor::MiddleLeft);
  eng::GameObject& coins = MakeElement(t, "Coin", Place::At({1, 0.5f}, {-40, 0}, {360, 120}));
  eng::ui::Text& price = MakeLabel(coins.transform(), "CoinNum", Place::Stretch(), "0", 64, kGold);
  eng::ui::Image& maxBg = MakeImage(t, "BG_Max", Place::Stretch(), kMax);
  maxBg.raycastTarget = false;
  eng::ui::Text& maxLabel = MakeLabel(t, "Max", Place::Stretch(), "MAX", 64, kWhite);
  return {press.gameObject().GetComponent<eng::ui::Image>(), &maxBg.gameObject(), &coins, &price,
          &maxLabel.gameObject()};
}

void AttachPlaces(eng::Transform& root, int islandIndex) {
  const int first = FirstPlaceSlot(islandIndex);
  for (eng::GameObject* anchor : Group(root, "busStops")) {
    const ContentAnchor* values = anchor->GetComponent<ContentAnchor>();
    AttachBusStop(*anchor, {.idx = first + values->Int("idx", 1) - 1, .NumNeed = values->Int("NumNeed", 2),
                            .islandNum = islandIndex, .bus = BusPrefab(NewcomerPrefab(ContestantPrefab())),
                            .island = &root});
  }
  for (eng::GameObject* anchor : Group(root, "dorms")) {
    const ContentAnchor* values = anchor->GetComponent<ContentAnchor>();
    AttachDorm(*anchor, {.idx = first + values->Int("idx", 1) - 1, .NumNeed = values->Int("NumNeed", 3)});
  }
  for (eng::GameObject* anchor : Group(root, "hireSpot"))
    AttachHireSpot(*anchor, anchor->GetComponent<ContentAnchor>()->size);
  AttachRooms(root);
}

}  // namespace

int FirstPlaceSlot(int islandIndex) { return islandIndex <= 0 ? 1 : islandIndex == 1 ? 3 : 6; }

HirePop* BuildHirePanel(UIManager& ui) {
  eng::Transform* slot = ui.transform().Find("HirePop");
  if (!slot) return nullptr;
  auto* panel = slot->gameObject().AddComponent<HirePop>();
  eng::Ref<HirePop> self = panel;
  eng::Transform& card = MakeImage(*slot, "Panel", Place::At({0.5f, 0.5f}, {0, 0}, {1000, 760}), kPanel).transform();
  MakeLabel(card, "Title", Place::At({0.5f, 1}, {0, -70}, {800, 100}), "Hire", 72, kWhite);
  const RowParts recu = BuildRow(card, "BuyRecu", "Recruiter", 110, [self] {
    if (HirePop* p = self.Get()) p->BuyRecu();
  });
  const RowParts guard = BuildRow(card, "BuyGurad", "Guard", -150, [self] {
    if (HirePop* p = self.Get()) p->BuyGurad();
  });
  MakeButton(card, "CloseHire", Place::At({1, 1}, {-20, -20}, {110, 110}), kMax, {}).onClick.Add([self] {
    if (HirePop* p = self.Get()) p->Close();
  });
  panel->RecuBg = recu.bg;
  panel->BG_RecuMax = recu.maxBg;
  panel->Coin_Recu = recu.coinGroup;
  panel->CoinNum_Recu = recu.price;
  panel->Max_Recu = recu.maxLabel;
  panel->GuardBg = guard.bg;
  panel->BG_GuradMax = guard.maxBg;
  panel->Coin_Gurad = guard.coinGroup;
  panel->CoinNum_Gurad = guard.price;
  panel->Max_Gurad = guard.maxLabel;
  panel->recruiter = RecruiterPrefab();
  panel->zelmoGuard = GuardPrefab();
  ui.HirePop = panel;
  return panel;
}

void AssembleEconomy(GamePlay& game, UIManager& ui, PlayerController& avatar, eng::GameObject& islandMan,
                     const std::vector<eng::GameObject*>& islandRoots, const std::vector<IslandLayout>& layouts) {
  HirePop* panel = BuildHirePanel(ui);
  std::vector<Island*> islands;
  for (size_t i = 0; i < islandRoots.size() && i < layouts.size(); ++i) {
    AttachPlaces(islandRoots[i]->transform(), static_cast<int>(i));
    islands.push_back(AttachIsland(*islandRoots[i], layouts[i]));
  }
  game.islandMan = AttachIslandMan(islandMan, islands);
  if (panel && !islandRoots.empty() && !layouts.empty())
    BuildGuide(islandRoots.front()->transform(), layouts.front(), *panel, avatar);
  if (GameScreen* hud = ui.GameScreen.Get(); hud && hud->CoinUI) AttachCoinUI(*hud->CoinUI);
  ui.islandUI = TravelPopupPrefab();
  LinkEconomy(game.links);
}

}  // namespace GGame
