#pragma once
// DalgonaRound: a contestant seated in a dalgona room, that room's round. It sits ("SittingFloor") from the start
// of the round and is shot after a random 1 to 3 s; an island hidden during the wait draws a new wait when it is
// shown again.
#include "engine/core/Routine.h"
#include "game/crowd/RoomRound.h"

namespace GGame {

class DalgonaRound : public RoomRound {
public:
  static constexpr float kMinWait = 1.0f;
  static constexpr float kMaxWait = 3.0f;

  /// Sits the contestant down; it then waits for its shot.
  explicit DalgonaRound(GamePerson& person);
  void Resume(GamePerson& person) override;

private:
  eng::Routine DalgonaDeath(GamePerson& person);

  bool seated_ = true;  // still waiting for its shot
};

}  // namespace GGame
