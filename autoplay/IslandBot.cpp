#include "autoplay/IslandBot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/BotSight.h"
#include "autoplay/CarelessPlayer.h"
#include "autoplay/UpgradeShopper.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/IslandWorkers.h"
#include "ui/HirePanelScreen.h"
#include "ui/SeasonButton.h"
#include "ui/UIManager.h"
#include "ui/WelcomeBack.h"
#include "ui/WorkerHireRow.h"

namespace GGame {
using namespace bot;
namespace {

using TRef = eng::Ref<eng::Transform>;

constexpr float kStandSeconds = 1.0f;
constexpr float kPickUpSeconds = 6.0f;
constexpr float kDropSeconds = 4.0f;
constexpr float kTableSeconds = 2.5f;
constexpr int kHirePresses = 12;
/// How far the bot steps off a zone before stepping in again (beyond every zone's half size).
constexpr float kStepOff = 4.0f;

struct Need {
  TRef at;  // where to hand the units over
  int count = 0;
  bool recruiters = false;
};

/// The first building whose locked marker and need label show.
Need LockedBuilding() {
  for (eng::Transform* stop : Group("busStops"))
    if (Visible(stop->Find("Head")))
      if (int n = WorldNumber(stop->Find("Numb")); n > 0) return {stop, n, true};
  for (const char* group : {"dorms", "rooms"})
    for (eng::Transform* building : Group(group)) {
      eng::Transform* mark = building->Find("Unlock");
      if (!Visible(mark)) continue;
      eng::Transform* label = building->Find("Num");
      if (!label) label = Below(*mark, "Num");
      if (int n = WorldNumber(label); n > 0) return {Below(*mark, building->gameObject().name + "Zone"), n, false};
    }
  return {};
}

/// Walks to a point; an object made for it marks the spot.
eng::Routine WalkToPoint(AutoPlayer& walker, glm::vec3 point) {
  const eng::Ref<eng::GameObject> mark = Marker(point);
  co_await walker.WalkTo(TRef(&mark->transform()));
  RemoveMarker(mark);
}

/// Zones react when the avatar steps in, so standing on one already means stepping off and back first.
eng::Routine StepIn(AutoPlayer& walker, TRef at) {
  PlayerController* avatar = Avatar();
  if (avatar && glm::distance(avatar->transform().position(), at->position()) < kStepOff)
    co_await WalkToPoint(walker, at->position() + glm::vec3(0, 0, -kStepOff));
  co_await walker.WalkTo(at);  // a level reset may have taken it away meanwhile: the walk then ends at once
}

}  // namespace

namespace bot {

eng::Routine Hire(AutoPlayer& walker, bool recruiters, int count, bool& bought) {
  bought = false;
  eng::Transform* island = Island();
  eng::Transform* spot = island ? Below(*island, "HireSpot1") : nullptr;
  if (!spot) co_return;
  co_await walker.WalkTo(TRef(spot));
  co_await eng::Wait(0.3);
  const char* buttonName = recruiters ? HirePanelScreen::kRecruitButton : HirePanelScreen::kGuardButton;
  for (int i = 0; i < kHirePresses && Carried(recruiters) < count; ++i) {
    eng::Transform* button = Interface(buttonName);
    if (!Visible(button) || Visible(button->Find("Max"))) break;
    const int price = UiNumber(Below(*button, "CoinNum"));
    if (price < 0 || price > ShownCoins()) break;
    eng::ui::PressButton(buttonName);
    bought = true;
    co_await eng::Wait(0.3);
  }
}

eng::Routine Stand(AutoPlayer& walker, eng::Transform* at, double seconds) {
  if (!at) co_return;
  co_await StepIn(walker, TRef(at));
  if (!walker.lastWalkArrived) co_return;
  if (CarelessPlayer* careless = walker.gameObject().GetComponent<CarelessPlayer>())
    co_await careless->StandBriefly(seconds);
  else co_await eng::Wait(seconds);
}

}  // namespace bot

namespace {

/// Tutorial: walk to the end of the guide line and do what is done there.
eng::Routine FollowGuide(AutoPlayer& walker, const eng::render::LineRenderer& line) {
  const glm::vec3 end = line.positions.back();
  eng::Transform* island = Island();
  eng::Transform* spot = island ? Below(*island, "HireSpot1") : nullptr;
  if (spot && glm::distance(spot->position(), end) < 1.0f) {
    bool bought = false;
    co_await Hire(walker, true, 2, bought);
    if (!bought) co_await Hire(walker, false, 6, bought);
    co_return;
  }
  // The bot steers towards what the line shows, not towards a named object.
  const eng::Ref<eng::GameObject> mark = Marker(end);
  co_await Stand(walker, &mark->transform(), kStandSeconds);
  RemoveMarker(mark);
}

/// The bridge shows once the way to the port is open.
bool BridgeShown() {
  for (eng::Transform* bridge : Group("bridges"))
    if (Visible(bridge)) return true;
  return false;
}

eng::Routine PayPort(AutoPlayer& walker, bool& paid) {
  paid = false;
  if (ShownCoins() <= 0 || !BridgeShown()) co_return;
  for (eng::Transform* part : Group("portParts"))
    if (Visible(part->Find("PayArea"))) {
      co_await Stand(walker, part, 1.0);
      paid = true;
      co_return;
    }
}

eng::Routine CrossBridge(AutoPlayer& walker, bool& crossed) {
  crossed = false;
  std::vector<eng::Transform*> parts = Group("portParts");
  if (parts.empty()) co_return;
  for (eng::Transform* part : parts)
    if (!Visible(part->Find("Finished"))) co_return;
  if (!BridgeShown()) co_return;
  for (eng::Transform* gate : Group("gates")) {
    if (gate->position().z < Island()->position().z) continue;  // the way back lies behind the start
    co_await Stand(walker, gate, 3.0);
    crossed = true;
    co_return;
  }
}

/// What the bot remembers of the worker row between its visits to the hiring spot.
struct WorkerWatch {
  int island = 0;
  int price = 0;    ///< the next worker's price last seen; 0 before a visit
  int reserve = 0;  ///< what the opening on offer asked for at that visit
  bool soldOut = false;
};

/// Workers of that kind walking this island (their objects are named after their kind).
int Workers(const char* kind) {
  int n = 0;
  if (eng::Transform* island = Island())
    for (eng::Transform* child : island->children()) n += child->gameObject().name == kind;
  return n;
}

/// The price on a worker button; -1 when it shows none (hidden, or "MAX").
int WorkerPrice(const char* button) {
  eng::Transform* b = Interface(button);
  return Visible(b) ? UiNumber(Below(*b, "Price")) : -1;
}

/// The reserve for the opening on offer at the unit price the panel shows; 0 when none asks for units.
int Reserve(const Need& need) {
  if (need.count <= 0) return 0;
  eng::Transform* unit = Interface(need.recruiters ? HirePanelScreen::kRecruitButton : HirePanelScreen::kGuardButton);
  const int price = Visible(unit) ? UiNumber(Below(*unit, "CoinNum")) : -1;
  return need.count * std::max(0, price);
}

/// Reads the worker row while the panel shows it; nothing when it does not. The cheaper of the next two is what a
/// visit waits for.
void Peek(const Need& need, WorkerWatch& watch) {
  if (watch.island != IslandNumber()) watch = {.island = IslandNumber()};
  if (!Visible(Interface(WorkerHireRow::kLeaderButton))) return;
  const int leader = WorkerPrice(WorkerHireRow::kLeaderButton);
  const int collector = WorkerPrice(WorkerHireRow::kCollectorButton);
  watch.soldOut = leader < 0 && collector < 0;
  watch.price = leader < 0 ? std::max(0, collector) : collector < 0 ? leader : std::min(leader, collector);
  watch.reserve = Reserve(need);
}

eng::Routine BringNeed(AutoPlayer& walker, const Need& need, WorkerWatch& watch) {
  if (Carried(need.recruiters) < need.count) {
    bool bought = false;
    co_await Hire(walker, need.recruiters, need.count, bought);
    Peek(need, watch);
    if (Carried(need.recruiters) < need.count) co_return;
  }
  if (need.at) co_await Stand(walker, need.at.Get(), 0.6 * need.count + 0.5);
}

/// Every stop, dorm and room of this island open.
bool AllOpen() {
  for (eng::Transform* stop : Group("busStops"))
    if (Visible(stop->Find("Head")) || !Visible(stop->Find("BusStopSelf"))) return false;
  for (eng::Transform* dorm : Group("dorms"))
    if (!Visible(dorm->Find("DormEnterZone"))) return false;
  for (eng::Transform* room : Group("rooms"))
    if (!Visible(room->Find("EnterZone"))) return false;
  return true;
}

/// Stops, dorms, rooms and tables, each where it is open. A level reset may take them away between two visits.
eng::Routine MoneyLoop(AutoPlayer& walker) {
  CarelessPlayer* careless = walker.gameObject().GetComponent<CarelessPlayer>();
  for (const TRef& stop : HeldGroup("busStops"))
    if (stop && !Visible(stop->Find("Head")) && Visible(stop->Find("BusStopSelf"))) {
      co_await Stand(walker, stop.Get(), kPickUpSeconds);
      if (careless) co_await careless->AfterPickUp(walker);
    }
  for (const TRef& dorm : HeldGroup("dorms")) {
    if (eng::Transform* enter = dorm ? dorm->Find("DormEnterZone") : nullptr; Visible(enter))
      co_await Stand(walker, enter, kDropSeconds);
    if (eng::Transform* exit = dorm ? dorm->Find("DormExitZone") : nullptr; Visible(exit)) {
      co_await Stand(walker, exit, kDropSeconds);
      if (careless) co_await careless->AfterPickUp(walker);
    }
  }
  for (const TRef& room : HeldGroup("rooms"))
    if (eng::Transform* enter = room ? room->Find("EnterZone") : nullptr; Visible(enter)) {
      co_await Stand(walker, enter, kDropSeconds);
      if (careless) co_await careless->AfterRoomDrop(walker);
    }
  // Everything open on an island without a way on: coins have no use any more.
  const bool done = AllOpen() && Group("portParts").empty();
  for (const TRef& table : HeldGroup("moneyTables"))
    if (table && !(careless && careless->Forgets(*table, done))) co_await Stand(walker, table.Get(), kTableSeconds);
}

/// Hires a worker when the row was seen on sale and the coins pay for it and still for the units the opening on
/// offer asks for, so workers never starve an opening. The kinds alternate, the fewer first. The row is only ever
/// seen on a visit made for something else, so a bot that cannot pay never walks for it.
eng::Routine HireWorker(AutoPlayer& walker, const Need& need, WorkerWatch& watch, bool& hired) {
  hired = false;
  if (watch.island != IslandNumber()) watch = {.island = IslandNumber()};
  if (watch.soldOut || watch.price <= 0 || ShownCoins() < watch.price + watch.reserve) co_return;
  eng::Transform* island = Island();
  eng::Transform* spot = island ? Below(*island, "HireSpot1") : nullptr;
  if (!spot) co_return;
  co_await walker.WalkTo(TRef(spot));
  co_await eng::Wait(0.3);
  Peek(need, watch);
  const bool leaderFirst =
      Workers(IslandWorkers::KindName(WorkerKind::Leader)) <= Workers(IslandWorkers::KindName(WorkerKind::Collector));
  const char* first = leaderFirst ? WorkerHireRow::kLeaderButton : WorkerHireRow::kCollectorButton;
  const char* second = leaderFirst ? WorkerHireRow::kCollectorButton : WorkerHireRow::kLeaderButton;
  const char* button = WorkerPrice(first) >= 0 ? first : second;
  const int price = WorkerPrice(button);
  if (price < 0 || ShownCoins() < price + watch.reserve) co_return;
  eng::ui::PressButton(button);
  hired = true;
  co_await eng::Wait(0.3);
  Peek(need, watch);
}

const eng::render::LineRenderer* GuideLine() {
  eng::Transform* island = Island();
  eng::Transform* line = island ? Below(*island, "GuideLine") : nullptr;
  const auto* renderer = Visible(line) ? line->gameObject().GetComponent<eng::render::LineRenderer>() : nullptr;
  return renderer && renderer->positions.size() >= 2 ? renderer : nullptr;
}

}  // namespace

eng::Routine PlayIslands(AutoPlayer& walker) {
  CarelessPlayer* careless = walker.gameObject().GetComponent<CarelessPlayer>();
  UpgradeShopper shopper;
  WorkerWatch watch;
  for (;;) {
    if (!Avatar() || !Island()) {
      co_await eng::Wait(1.0);
      continue;
    }
    if (eng::ui::FindButton(WelcomeBack::kCollectButton)) {  // after a while away: take the pay and play on
      if (careless) co_await careless->Dawdle();
      eng::ui::PressButton(WelcomeBack::kCollectButton);
      co_await eng::Wait(0.3);
      continue;
    }
    if (eng::ui::FindButton(SeasonButton::kHudButton)) {  // every island is open: the next season
      if (careless) co_await careless->Dawdle();
      eng::ui::PressButton(SeasonButton::kHudButton);
      co_await eng::Wait(1.0);
      continue;
    }
    if (careless) co_await careless->Slip(walker);
    if (const eng::render::LineRenderer* line = GuideLine()) {
      co_await FollowGuide(walker, *line);
      continue;
    }
    bool acted = false;
    co_await PayPort(walker, acted);
    if (acted) continue;
    co_await CrossBridge(walker, acted);
    if (acted) continue;
    const Need need = LockedBuilding();
    co_await HireWorker(walker, need, watch, acted);
    if (acted) continue;
    if (need.count > 0) {
      const int before = Carried(need.recruiters);
      co_await BringNeed(walker, need, watch);
      if (Carried(need.recruiters) != before || !need.at) continue;
    }
    co_await shopper.Visit(walker, UpgradeShopper::Reserve(need.count - Carried(need.recruiters), need.recruiters),
                           acted);
    co_await MoneyLoop(walker);
  }
}

}  // namespace GGame
