#pragma once
// IslandMan: the islands of the one scene, of which only the current one is active; it switches between them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class Island;

class IslandMan : public eng::Behaviour {
public:
  std::vector<eng::Ref<Island>> Islands;  ///< index = island number - 1

  /// The manager of the running game (GamePlay's islandMan), or null; for the edge (the composition, the bot).
  static IslandMan* Current();
  /// Island by index, or null.
  Island* At(int idx) const;
  /// Makes island idx (number - 1) the active one and places the avatar on it: at BackPos when coming back.
  void ChangeIsland(int idx, bool back);
};

}  // namespace GGame
