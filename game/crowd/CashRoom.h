#pragma once
// CashRoom: a game room whose spectators pay when one of its contestants dies (red-light, dalgona and bridge
// rooms derive from it). Contestants and fire points know rooms only through this.
#include "engine/core/Behaviour.h"

namespace GGame {

class CashRoom : public eng::Behaviour {
public:
  /// Makes every spectator of the room pay one cash bundle.
  virtual void PayVips() = 0;
};

}  // namespace GGame
