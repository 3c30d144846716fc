#pragma once
// TraceStats: what one autoplay session's trace says about the game's balance.
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace tools {

/// One completed opening: a stop, dorm, room or port part, named the way the report shows it.
struct UnlockKey {
  int island = 0;
  std::string kind;
  int idx = 0;
  auto operator<=>(const UnlockKey&) const = default;
  std::string Label() const;
};

struct BalancePoint {
  double t;
  int spendable;
  int banked;
};

struct HireRecord {
  double t;
  int island;
  std::string kind;
  int price;
};

struct UpgradeRecord {
  double t;
  int island;
  std::string kind;
  int level;  ///< the level bought
  int price;
};

/// A worker bought: its kind, and the how-manyth of its kind on its island.
struct WorkerHireRecord {
  double t;
  int island;
  std::string kind;
  int count;
  int price;
};

/// An island's cash and time on it, before its first worker and from then on.
struct WorkerSplit {
  double incomeWithout = 0, secondsWithout = 0;
  double incomeWith = 0, secondsWith = 0;
};

struct RunStats {
  std::map<UnlockKey, double> unlockTimes;            // first time each opening completed
  std::map<int, std::vector<BalancePoint>> balances;  // per island
  std::map<std::string, int> eliminations;            // per room kind
  std::vector<HireRecord> hires;
  std::vector<UpgradeRecord> upgrades;
  std::vector<WorkerHireRecord> workerHires;
  std::map<int, WorkerSplit> workers;     // per island
  std::map<int, double> secondsOnIsland;  // from arrival to departure (or the end)
  std::map<int, double> income;           // cash collected per island (rises of the banked balance)
  std::vector<double> seasonEnds;         // when every island was open, season by season
  double tutorialEnd = -1;
  double endTime = 0;
  int malformedLines = 0;
};

/// Reads a trace (JSON lines); lines that are not JSON objects are counted, not fatal.
RunStats ReadTrace(std::istream& in);

}  // namespace tools
