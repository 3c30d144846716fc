#pragma once
// IslandWorkers: the workers the islands have hired. Once an island's first room is open (and the tutorial is over)
// its hiring spot sells leaders and collectors along the island's price lists (WorkerRules). A worker is bought
// for good: Hire pays its price from the island's wallet and raises the island's count in one store transaction, then
// traces the hire and raises `changed`. Counts ("Leaders1", "Collectors1") and the workers' level ("WorkerLevel1")
// are stored per island, so they outlive restarts, kills and travel.
//
// It also measures what the workers earn: collectors report what they bank (Earned) and each shown island its
// worked time (Worked); the rate is stored per island ("WorkerIncome1") for the welcome-back pay.
// The game owns one for the session; the composition hands it to what it builds.
#include <map>
#include <optional>
#include <string>

#include "framework/Delegate.h"
#include "game/crowd/WorkerRules.h"

namespace GGame {

class Wallet;

class IslandWorkers {
public:
  enum class HireResult {
    Hired,
    NotYet,    ///< the tutorial is on, or no room of the island is open
    SoldOut,   ///< its price list is used up (or the island sells none of that kind)
    TooPoor,   ///< the spendable balance is below the price
    NoIsland,  ///< the content has no such island
  };
  static constexpr const char* kHireEvent = "worker_hire";
  /// Seconds of worked time between two writes of the measured rate.
  static constexpr float kWriteSeconds = 10.0f;
  /// Worked seconds in a session before its measure replaces the stored rate.
  static constexpr float kMinWorkedSeconds = 60.0f;

  /// wallet: what hires are paid from; it outlives the model.
  explicit IslandWorkers(Wallet& wallet) : wallet_(wallet) {}
  IslandWorkers(const IslandWorkers&) = delete;
  IslandWorkers& operator=(const IslandWorkers&) = delete;

  static const char* KindName(WorkerKind kind);
  static std::string CountKey(int island, WorkerKind kind);
  static std::string LevelKey(int island);

  /// Hired workers of that kind on island `island` (1 to the island count); 0 for an unknown island.
  static int Count(int island, WorkerKind kind);
  static int Hired(int island) { return Count(island, WorkerKind::Leader) + Count(island, WorkerKind::Collector); }
  static int Level(int island);
  /// How the island's workers walk and carry at their level.
  static WorkerPace Pace(int island);
  /// Whether the island's hiring spot sells workers now (see the header comment).
  static bool Offered(int island);
  /// The next worker's price; nothing when its list is used up.
  static std::optional<int> Price(int island, WorkerKind kind);
  /// Coins per second the island's workers were measured to bank (stored under WorkerIncomeKey); 0 before a
  /// measure.
  static float IncomeRate(int island);

  HireResult Hire(int island, WorkerKind kind);

  /// A worker of island `island` banked `coins`.
  void Earned(int island, int coins);
  /// The island was shown, its workers at work, for `seconds` of game time.
  void Worked(int island, float seconds);

  /// Raised after each hire with the island it happened on.
  Delegate<int> changed;

private:
  struct Measure {
    double earned = 0;
    double worked = 0;
    float sinceWrite = 0;
  };
  Wallet& wallet_;
  std::map<int, Measure> measures_;
};

}  // namespace GGame
