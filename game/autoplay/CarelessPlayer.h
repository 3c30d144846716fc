#pragma once
// CarelessPlayer: the island bot's chaos mode (--chaos SEED). Put beside an AutoPlayer, it makes the bot play like
// a careless player, every choice drawn from its own seeded generator (the game's random streams are untouched):
// it leaves zones early, sometimes in the frame right after coins went in; it travels to a neighbouring island
// and back with hired units following, also right after handing contestants to a room; it steers some walks by
// keys; it opens and closes every template screen in turn. Each slip is traced ("chaos": slip).
#include <cstddef>
#include <cstdint>
#include <random>

#include "engine/core/Behaviour.h"

namespace GGame {

class AutoPlayer;

class CarelessPlayer : public eng::Behaviour {
public:
  static constexpr const char* kTraceEvent = "chaos";

  void Seed(uint64_t seed) { rng_.seed(seed); }
  /// Stays on a zone for at most `seconds`, often less, and walks off in the frame after a payment now and then.
  eng::Routine StandBriefly(double seconds);
  /// What a careless player does between two of the bot's decisions: maybe nothing.
  eng::Routine Slip(AutoPlayer& walker);
  /// Right after contestants went into a room: sometimes off to another island while the room plays.
  eng::Routine AfterRoomDrop(AutoPlayer& walker);

private:
  bool Chance(double p);
  eng::Routine RoundTrip(AutoPlayer& walker);
  eng::Routine OpenAndCloseScreen();

  std::mt19937_64 rng_;
  size_t nextScreen_ = 0;
};

}  // namespace GGame
