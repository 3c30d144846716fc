#include "autoplay/CarelessPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "debug/TemplateScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/BotSight.h"
#include "autoplay/IslandBot.h"
#include "game/core/PlayerController.h"
#include "game/crowd/IslandWorkers.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/GameScreen.h"
#include "ui/NextIslandUI.h"
#include "ui/WorkerHireRow.h"

namespace GGame {
using namespace bot;
namespace {

using TRef = eng::Ref<eng::Transform>;

constexpr double kStandInFull = 0.3;         // of zone visits that last as long as the bot meant
constexpr double kLeaveAfterPayment = 0.35;  // of payments seen on a zone that make it walk off at once
constexpr double kKeySteering = 0.3;         // of decisions whose walks steer by keys
constexpr double kScreenSlip = 0.04;         // of decisions preceded by a template screen
constexpr double kTripSlip = 0.05;           // of decisions preceded by a round trip
constexpr double kWorkerHire = 0.5;          // of round trips' visits to the hiring spot that also press a worker
constexpr double kTripAfterRoom = 0.35;      // of room drops followed by a round trip
constexpr double kTripAfterPickUp = 0.1;     // of pick-ups (people or contestants) followed by a round trip
constexpr double kDawdle = 3.0;              // most game seconds a pop-up stays open before its button is pressed
constexpr double kCardSlip = 0.4;            // of travel cards met with a HUD press or a walk onto a gate
constexpr double kCardReset = 0.5;           // of those: the reset button
constexpr double kCardWait = 1.0;            // game seconds on a gate for the travel card to show
constexpr double kEffectSettle = 1.5;        // game seconds after a return by which a payment's effects are off
constexpr double kPaneSettle = 3.0;          // game seconds after a return by which a broken pane is whole again
constexpr double kTravelWait = 10.0;         // game seconds on a gate before the trip counts as refused
constexpr double kScreenSettle = 3.0;        // unscaled seconds: the screen's opening and its delayed buttons
constexpr int kTapFinger = 7;                // the finger of taps on a screen's backdrop
constexpr float kGateClearance = 8.0f;       // world units off a gate before walking onto it

void Slipped(const char* slip, nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
  fields["slip"] = slip;
  eng::Trace::Event(CarelessPlayer::kTraceEvent, std::move(fields));
}

/// Every port part of this island finished and the bridge shown: the way on is open.
bool WayOnOpen() {
  const std::vector<eng::Transform*> parts = Group("portParts");
  if (parts.empty()) return false;
  for (eng::Transform* part : parts)
    if (!Visible(part->Find("Finished"))) return false;
  for (eng::Transform* bridge : Group("bridges"))
    if (Visible(bridge)) return true;
  return false;
}

/// The gate on the current island leading on (ahead of the start) or back (behind it); null when there is none
/// or the way on is still shut.
eng::Transform* Gate(bool on) {
  eng::Transform* island = Island();
  if (!island || (on && !WayOnOpen())) return nullptr;
  for (eng::Transform* gate : Group("gates"))
    if ((gate->position().z >= island->position().z) == on) return gate;
  return nullptr;
}

double Now() { return eng::Time::timeAsDouble(); }

}  // namespace

bool CarelessPlayer::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

eng::Routine CarelessPlayer::StandBriefly(double seconds) {
  const double planned = Chance(kStandInFull) ? seconds : std::uniform_real_distribution<double>(0, seconds)(rng_);
  const double until = eng::Time::timeAsDouble() + planned;
  int coins = ShownCoins();
  while (eng::Time::timeAsDouble() < until) {
    co_await eng::NextFrame();
    const int shown = ShownCoins();
    if (shown < coins && Chance(kLeaveAfterPayment)) {
      Slipped("left_after_payment", {{"paid", coins - shown}});
      co_return;
    }
    coins = shown;
  }
}

eng::Routine CarelessPlayer::Slip(AutoPlayer& walker) {
  walker.steerByKeys = Chance(kKeySteering);
  if (walker.steerByKeys) Slipped("keys");
  if (Chance(kScreenSlip)) co_await OpenAndCloseScreen();
  else if (Chance(kTripSlip)) co_await RoundTrip(walker, true);
}

eng::Routine CarelessPlayer::AfterRoomDrop(AutoPlayer& walker) {
  if (Chance(kTripAfterRoom)) co_await RoundTrip(walker, true);
}

eng::Routine CarelessPlayer::Dawdle() { co_await eng::Wait(std::uniform_real_distribution<double>(0, kDawdle)(rng_)); }

eng::Routine CarelessPlayer::AfterPickUp(AutoPlayer& walker) {
  if (Does("pick_up_trip") && Following(false) + Following(true) > 0 && Chance(kTripAfterPickUp))
    co_await RoundTrip(walker, false);
}

bool CarelessPlayer::Forgets(const eng::Transform& table, bool done) {
  const int height = TableHeight(table);
  if (!done || !Does("forgot_table") || height < 0 || height >= kHoard) return false;
  Slipped("forgot_table", {{"height", height}});
  return true;
}

eng::Routine CarelessPlayer::RoundTrip(AutoPlayer& walker, bool hire) {
  const bool on = Gate(true) && (!Gate(false) || Chance(0.5));
  eng::Transform* gate = Gate(on);
  if (!gate) co_return;
  // Someone hired comes along when coins allow it.
  if (hire && Carried(true) + Carried(false) == 0) {
    bool bought = false;
    co_await bot::Hire(walker, Chance(0.5), 1, bought);
    // At the spot anyway: now and then a worker too, when the row offers one.
    const char* worker = Chance(0.5) ? WorkerHireRow::kLeaderButton : WorkerHireRow::kCollectorButton;
    if (Chance(kWorkerHire) && eng::ui::PressButton(worker)) Slipped("worker_press", {{"button", worker}});
    gate = Gate(on);
    if (!gate) co_return;
  }
  const int following = Carried(true) + Carried(false), people = Following(false), contestants = Following(true);
  const int workersCarrying = Workers(true);
  bool there = false, back = false;
  co_await Travel(walker, gate, there);
  if (there)
    if (eng::Transform* home = Gate(!on)) co_await Travel(walker, home, back);
  Slipped("round_trip", {{"on", on},
                         {"following", following},
                         {"people", people},
                         {"contestants", contestants},
                         {"workers_carrying", workersCarrying},
                         {"there", there},
                         {"back", back}});
  if (back) co_await ReportScene();
}

// Walks onto the gate from off it (arriving on an island may leave the avatar on its gate). A level reset may take
// island and gate away meanwhile.
eng::Routine CarelessPlayer::Travel(AutoPlayer& walker, eng::Transform* gate, bool& travelled) {
  const TRef target(gate), from(Island());
  travelled = false;
  PlayerController* avatar = Avatar();
  if (avatar && from && glm::distance(avatar->transform().position(), gate->position()) < kGateClearance) {
    const glm::vec3 inland = from->position() - gate->position();
    const eng::Ref<eng::GameObject> mark =
        Marker(gate->position() + glm::normalize(glm::vec3(inland.x, 0, inland.z)) * kGateClearance);
    co_await walker.WalkTo(TRef(&mark->transform()));
    RemoveMarker(mark);
  }
  const bool on = from && target && target->position().z >= from->position().z;
  co_await walker.WalkTo(target);
  co_await WhileSailing(walker, on);
  // The avatar's island is switched when it steps on the gate, the avatar itself once the crossing shows.
  auto arrived = [from] {
    eng::Transform* to = Island();
    PlayerController* walking = Avatar();
    if (!from || !to || to == from.Get() || !walking) return false;
    const glm::vec3 at = walking->transform().position();
    return glm::distance(at, to->position()) < glm::distance(at, from->position());
  };
  const double giveUp = eng::Time::timeAsDouble() + kTravelWait;
  co_await eng::WaitUntil([&] { return arrived() || !from || eng::Time::timeAsDouble() >= giveUp; });
  travelled = arrived();
}

eng::Routine CarelessPlayer::WhileSailing(AutoPlayer& walker, bool on) {
  const double giveUp = Now() + kCardWait;
  co_await eng::WaitUntil([&] { return NextIslandUI::Exists() || Now() >= giveUp; });
  if (!NextIslandUI::Exists() || !Chance(kCardSlip)) co_return;
  if (Chance(kCardReset)) {
    if (!Does("card_reset")) co_return;
    Slipped("card", {{"act", "reset"}, {"pressed", eng::ui::PressButton(GameScreen::kResetButton)}});
  } else if (eng::Transform* gate = Does("card_gate") ? Gate(!on) : nullptr) {  // the island has switched already
    Slipped("card", {{"act", "gate"}});
    co_await walker.WalkTo(TRef(gate));
  }
}

eng::Routine CarelessPlayer::ReportScene() {
  const double returned = Now();
  std::vector<eng::Ref<eng::Transform>> stuck;
  for (eng::Transform* pane : BrokenPanes()) stuck.emplace_back(pane);
  const size_t brokenAtReturn = stuck.size();
  std::vector<int> effects;
  double effectsAt = -1;
  while (Now() < returned + kPaneSettle) {
    co_await eng::NextFrame();
    const std::vector<eng::Transform*> broken = BrokenPanes();
    std::erase_if(stuck, [&](const eng::Ref<eng::Transform>& pane) {
      return !pane || std::find(broken.begin(), broken.end(), pane.Get()) == broken.end();
    });
    if (effectsAt < 0 && Now() >= returned + kEffectSettle) {
      effects = EffectsShown();
      effectsAt = std::round(Now() * 1000.0) / 1000.0;
    }
  }
  Slipped("returned", {{"island", IslandNumber()},
                       {"stored", Game::User().LevelNum()},
                       {"workers", Workers()},
                       {"hired", IslandWorkers::Hired(IslandNumber())},
                       {"effects", effects},
                       {"effects_at", effectsAt},
                       {"broken_at_return", brokenAtReturn},
                       {"stuck_panes", stuck.size()}});
}

eng::Routine CarelessPlayer::OpenAndCloseScreen() {
  const auto screens = debug::TemplateScreens();
  const debug::TemplateScreen& screen = screens[nextScreen_++ % screens.size()];
  debug::OpenTemplateScreen(screen.name);
  co_await eng::WaitRealtime(kScreenSettle);
  // The way out a hurried player takes: decline, close or go on; a tap on the backdrop for the pause screen.
  bool pressed = false;
  for (const char* button : {"nothanks", "close", "next"})
    if (eng::ui::PressButton(button)) {
      pressed = true;
      break;
    }
  if (!pressed) {
    auto& input = eng::Engine::Current().Module<eng::input::Input>();
    const glm::vec2 backdrop = eng::ui::GetScreen().referenceSize() * glm::vec2(0.5f, 0.2f);
    input.InjectPointer(eng::ui::PointerKind::Down, kTapFinger, backdrop);
    input.InjectPointer(eng::ui::PointerKind::Up, kTapFinger, backdrop);
  }
  co_await eng::WaitRealtime(1.0);
  Slipped("screen", {{"screen", screen.name}, {"pressed", pressed}});
}

}  // namespace GGame
