#pragma once
// RedLightRound: a contestant on a red-light spot, the round of the red-light room. It stands until the doll turns
// its back, then takes one step (Advance); from the seventh step on a step may end in a shot, and the twelfth always
// does. No routine drives it: the doll and the step tweens do.
#include "game/crowd/RoomRound.h"

namespace GGame {

class RedLightRound : public RoomRound {
public:
  /// Local z of a red-light spot and the length of one step (twelve steps cover 0.19).
  static constexpr float kStepStartZ = 0.25f;
  static constexpr float kStepLength = 0.015833333f;
  static constexpr float kStepSeconds = 0.5f;
  static constexpr int kFirstDeadlyStep = 7;
  static constexpr int kLastStep = 12;

  void Resume(GamePerson&) override {}
  /// One step (GamePerson::MoveNextStep).
  void Advance(GamePerson& person) override;
  /// Steps taken so far.
  int StepsTaken() const { return steps_; }

private:
  /// The outcome of the step just taken.
  void NextStep(GamePerson& person) const;
  /// A shot with even odds.
  static void RandonDeath(GamePerson& person);

  int steps_ = 0;
};

}  // namespace GGame
