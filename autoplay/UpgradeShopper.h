#pragma once
// UpgradeShopper: the island bot at the upgrade board. It buys only with spare coins: what the coin counter shows
// beyond a reserve for the openings (twice what the locked building in view still needs at the price the hiring
// panel last showed, and never less than twice either next hire price), so an upgrade never holds an opening back.
// It walks to the board once the island shows an open stop, dorm and room (the board sells nothing before), when
// the cheapest next level it saw there fits the spare coins (on an island it has not
// looked at yet, when anything is spare), buys the cheapest levels that fit, one at a time, and remembers what the
// board showed. A careless player beside the walker looks at the panel a while before each press.
#include <map>

#include "engine/core/Routine.h"

namespace GGame {

class AutoPlayer;

class UpgradeShopper {
public:
  /// `neededUnits` of recruiters or guards still wanted by the locked building in view (0: none in view).
  static int Reserve(int neededUnits, bool recruiters);
  /// Visits the board when it is worth it (see above); `bought` tells whether anything was bought.
  eng::Routine Visit(AutoPlayer& walker, int reserve, bool& bought);

private:
  /// Per island number: the cheapest next level the board showed, or kAllBought.
  std::map<int, int> cheapest_;
  static constexpr int kAllBought = -1;
};

}  // namespace GGame
