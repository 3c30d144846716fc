/*
 * Advance counts and walks one step, and the tween's completion calls NextStep, which decides
 * between waiting and a shot.
 */
#include "game/crowd/RedLightRound.h"

#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

void RedLightRound::Advance(GamePerson& person) {
  person.Step += 1;
  person.GameMove();
  glm::vec3 to = person.transform().localPosition();
  // Measured from the start line, not the current position, so errors don't add up: 12 steps taken
  // gives z 0.06.
  to.z = kStepStartZ - static_cast<float>(person.StepsTaken()) * kStepLength;
  eng::Ref<GamePerson> self = &person;
  eng::Tweens::LocalMove(person.transform(), to, kStepSeconds).OnComplete([self] {
    if (GamePerson* me = self.Get()) NextStep(*me);
  });
}

void RedLightRound::NextStep(GamePerson& person) {
  if (person.StepsTaken() < kFirstDeadlyStep) person.GameWait();
  else if (person.StepsTaken() < kLastStep) RandonDeath(person);
  else person.Shoot();
}

void RedLightRound::RandonDeath(GamePerson& person) {
  if (eng::Random::value() > 0.5f) person.Shoot();
  else person.GameWait();
}

}  // namespace GGame
