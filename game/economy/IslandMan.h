#pragma once
// IslandMan: the three islands of the one scene, of which only the current one is active; it switches between
// them and answers the unlocks' way checks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class Island;

class IslandMan : public eng::Behaviour {
public:
  std::vector<eng::Ref<Island>> Islands;  ///< index = island number - 1

  /// The manager of the running game (GamePlay's islandMan), or null.
  static IslandMan* Current();
  /// Island by index, or null.
  Island* At(int idx) const;
  /// Makes island idx (0 to 2) the active one and places the avatar on it: at BackPos when coming back.
  void ChangeIsland(int idx, bool back);
  /// The way checks after an opening: the first island's (unless only the second is asked for) and the second's.
  void CheckWays(bool first, bool second);
};

}  // namespace GGame
