#pragma once
// GameActs: the moments a player's move lands (cash picked up, a unit paid in, an opening...). The game raises
// them as they happen; the composition connects what the player hears and feels (audio's ActFeedback). Nothing
// listening changes the game's state, so a run without listeners plays the same.
#include "engine/core/Event.h"

namespace GGame {

enum class Act { CashPickUp, CoinPaid, UnitPaid, Hire, Elimination, BusArrival, PortPart, Sail, IslandCleared, Opened };

class GameActs {
public:
  GameActs() = delete;

  /// Raised for each act, after it happened.
  static eng::Event<Act>& Landed() {
    static eng::Event<Act> landed;
    return landed;
  }
  static void Raise(Act act) { Landed().Invoke(act); }
};

}  // namespace GGame
