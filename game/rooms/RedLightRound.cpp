/*
 * Moves a contestant one step per call and decides its fate when the step's tween ends, by the
 * number of steps taken.
 */
#include "game/rooms/RedLightRound.h"

#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

void RedLightRound::Advance(GamePerson& person) {
  steps_ += 1;
  person.GameMove();
  glm::vec3 to = person.transform().localPosition();
  // Computed from the count, not from the current z, so errors do not add up: step 12 ends at 0.25
  // - 0.19 = 0.06.
  to.z = kStepStartZ - static_cast<float>(steps_) * kStepLength;
  eng::Ref<GamePerson> self = &person;
  // A live contestant still owns this round.
  eng::Tweens::LocalMove(person.transform(), to, kStepSeconds).OnComplete([this, self] {
    if (GamePerson* me = self.Get()) NextStep(*me);
  });
}

void RedLightRound::NextStep(GamePerson& person) const {
  if (steps_ < kFirstDeadlyStep) person.GameWait();
  else if (steps_ < kLastStep) RandonDeath(person);
  else person.Shoot();
}

void RedLightRound::RandonDeath(GamePerson& person) {
  if (eng::Random::value() > 0.5f) person.Shoot();
  else person.GameWait();
}

}  // namespace GGame
