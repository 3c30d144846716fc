#include "autoplay/UpgradeShopper.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/BotSight.h"
#include "autoplay/CarelessPlayer.h"
#include "game/core/PlayerController.h"
#include "game/core/UpgradeRules.h"
#include "ui/HirePanelScreen.h"
#include "ui/UpgradePanel.h"

namespace GGame {
using namespace bot;
namespace {

using TRef = eng::Ref<eng::Transform>;

constexpr const char* kBoardName = "UpgradeBoard1";
constexpr int kMostPresses = 6;
constexpr float kStepOff = 4.0f;  // beyond the pad's half size

/// The price a hiring row showed last (its label keeps it while the panel is hidden); 0 when it shows none.
int HirePriceShown(bool recruiters) {
  eng::Transform* button = Interface(recruiters ? HirePanelScreen::kRecruitButton : HirePanelScreen::kGuardButton);
  return std::max(0, button ? UiNumber(Below(*button, "CoinNum")) : 0);
}

/// The cheapest next level the open panel offers, with its button's name; price -1 when every row shows MAX.
std::pair<int, std::string> CheapestShown() {
  std::pair<int, std::string> best{-1, {}};
  for (const auto& entry : kUpgradeKinds) {
    const std::string name = UpgradePanel::BuyButton(entry.kind);
    eng::Transform* button = Interface(name);
    if (!Visible(button) || Visible(Below(*button, "Max"))) continue;
    const int price = UiNumber(Below(*button, UpgradePanel::kPriceText));
    if (price > 0 && (best.first < 0 || price < best.first)) best = {price, name};
  }
  return best;
}

bool PanelOpen() { return Visible(Interface(UpgradePanel::kSlot)); }

/// The board sells once the island earns; what the island shows of it: an open stop, dorm and room.
bool IslandEarns() {
  const auto any = [](const char* group, const char* part) {
    for (eng::Transform* building : Group(group))
      if (Visible(building->Find(part))) return true;
    return false;
  };
  return any("busStops", "BusStopSelf") && any("dorms", "DormEnterZone") && any("rooms", "EnterZone");
}

}  // namespace

int UpgradeShopper::Reserve(int neededUnits, bool recruiters) {
  const int next = std::max(HirePriceShown(true), HirePriceShown(false));
  return std::max(std::max(neededUnits, 0) * HirePriceShown(recruiters), next);
}

eng::Routine UpgradeShopper::Visit(AutoPlayer& walker, int reserve, bool& bought) {
  bought = false;
  eng::Transform* island = Island();
  eng::Transform* board = island ? Below(*island, kBoardName) : nullptr;
  const int number = IslandNumber();
  if (!board || !IslandEarns()) co_return;
  const int spare = ShownCoins() - reserve;
  const auto seen = cheapest_.find(number);
  if (spare <= 0 || (seen != cheapest_.end() && (seen->second == kAllBought || seen->second > spare))) co_return;
  const TRef at(board);
  co_await walker.WalkTo(at);
  if (at && !PanelOpen()) {  // standing on it already: off and on again, as a player does
    PlayerController* avatar = Avatar();
    const eng::Ref<eng::GameObject> mark =
        Marker((avatar ? avatar->transform().position() : at->position()) + glm::vec3(kStepOff, 0, 0));
    co_await walker.WalkTo(TRef(&mark->transform()));
    RemoveMarker(mark);
    co_await walker.WalkTo(at);
  }
  co_await eng::Wait(0.3);
  if (!PanelOpen()) co_return;
  CarelessPlayer* careless = walker.gameObject().GetComponent<CarelessPlayer>();
  for (int i = 0; i < kMostPresses && PanelOpen(); ++i) {
    const auto [price, button] = CheapestShown();
    if (price < 0 || price > ShownCoins() - reserve) break;
    if (careless) co_await careless->Dawdle();
    if (!eng::ui::PressButton(button)) break;
    bought = true;
    co_await eng::Wait(0.3);
  }
  if (PanelOpen() && IslandNumber() == number) cheapest_[number] = CheapestShown().first;  // -1: all bought
}

}  // namespace GGame
