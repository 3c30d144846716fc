#pragma once
// CarelessPlayer: the island bot's chaos mode (--chaos SEED). Put beside an AutoPlayer, it makes the bot play like a
// careless player, every choice drawn from its own seeded generator (the game's random streams are untouched): it
// leaves zones early, sometimes in the frame right after coins went in; it travels to a neighbouring island and back
// with hired units following (hiring a worker now and then on the way, and leaving its workers mid-carry), also right
// after handing contestants to a room or with collected people or contestants in tow; while the travel card shows it
// presses reset or walks onto a gate; once nothing is left to open it lets the money tables pile up past what a table
// draws; it steers some walks by keys; it opens and closes every template screen in turn. Each slip is traced ("chaos":
// slip). After each return it reports what the island shows ("returned": the VIP effects on 1.5 s later, the glass
// panes that stayed broken for 3 s since, the avatar's and the stored island, the workers walking and hired there),
// which the chaos driver checks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"

namespace GGame {

class AutoPlayer;

class CarelessPlayer : public eng::Behaviour {
public:
  static constexpr const char* kTraceEvent = "chaos";

  /// Acts --chaos-without may leave out (those that meet a fault not mended yet, say).
  static constexpr std::array<const char*, 4> kActs{"card_reset", "card_gate", "forgot_table", "pick_up_trip"};

  void Seed(uint64_t seed) { rng_.seed(seed); }
  /// Leaves these acts out (names from kActs).
  void Without(std::set<std::string> acts) { without_ = std::move(acts); }
  /// Stays on a zone for at most `seconds`, often less, and walks off in the frame after a payment now and then.
  eng::Routine StandBriefly(double seconds);
  /// What a careless player does between two of the bot's decisions: maybe nothing.
  eng::Routine Slip(AutoPlayer& walker);
  /// Right after contestants went into a room: sometimes off to another island while the room plays.
  eng::Routine AfterRoomDrop(AutoPlayer& walker);
  /// Before pressing a pop-up's button: a while looking at it.
  eng::Routine Dawdle();
  /// Right after people or contestants joined the avatar: sometimes off to another island with them.
  eng::Routine AfterPickUp(AutoPlayer& walker);
  /// Whether the bot leaves this table alone for now: every table, up to kHoard bundles, once the game is `done`
  /// (nothing is left to buy, so the pile grows past what a table draws).
  bool Forgets(const eng::Transform& table, bool done);

  static constexpr int kHoard = 650;

private:
  bool Chance(double p);
  bool Does(const char* act) const { return !without_.contains(act); }
  /// To the neighbouring island and back; someone is hired first when nobody follows and `hire` is set.
  eng::Routine RoundTrip(AutoPlayer& walker, bool hire);
  /// Walks onto the gate and waits for the island to change; `travelled` tells whether it did.
  eng::Routine Travel(AutoPlayer& walker, eng::Transform* gate, bool& travelled);
  /// While the travel card shows: now and then a HUD press or a walk onto a gate.
  eng::Routine WhileSailing(AutoPlayer& walker, bool on);
  /// What the island shows after a return, traced for the driver's checks.
  eng::Routine ReportScene();
  eng::Routine OpenAndCloseScreen();

  std::mt19937_64 rng_;
  size_t nextScreen_ = 0;
  std::set<std::string> without_;
};

}  // namespace GGame
