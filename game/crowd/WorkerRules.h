#pragma once
// WorkerRules: what content/workers.json says about the islands' workers: each island's price lists for leaders and
// collectors, and per worker level how fast a worker walks and how many people it carries at once. Read once when
// the content loads; a bad entry stops the game naming the file and the entry.
#include <optional>
#include <vector>

#include "game/core/ContentError.h"

namespace GGame {

/// The two jobs a worker does: a leader brings people from the stops to the dorms and contestants from the dorm exits
/// to the room queues; a collector banks the money tables' cash.
enum class WorkerKind { Leader, Collector };

/// How a worker of one level moves; plain numbers so upgrades can raise them.
struct WorkerPace {
  float speed = 4.5f;  ///< world units per second
  int carry = 6;       ///< people or contestants it holds at once, 1 to the avatar's collected-people places
};

struct WorkerRules {
  static constexpr const char* kPath = "workers.json";

  struct IslandPrices {
    std::vector<int> leaders;     ///< "leaderPrices": the price of the first, second, ... leader
    std::vector<int> collectors;  ///< "collectorPrices"
  };
  std::vector<IslandPrices> islands;             ///< island n at n - 1; an island past the list sells no workers
  std::vector<WorkerPace> levels{WorkerPace{}};  ///< level 0 first; never empty

  /// The price list of that kind on island `island` (1 to ...); empty for an island past the list.
  const std::vector<int>& Prices(int island, WorkerKind kind) const;
  /// The pace of `level`; a level past the list keeps the last one.
  WorkerPace Pace(int level) const;
};

/// Reads the rules at kPath under ContentRoot(); on a bad entry returns nothing and names the file and the entry.
std::optional<WorkerRules> ReadWorkerRules(ContentError& error);
/// The rules in use: the ones last given to UseWorkerRules, else the content's, read on first use.
const WorkerRules& WorkerRulesInUse();
void UseWorkerRules(const WorkerRules& rules);

}  // namespace GGame
