#include "game/rooms/DalgonaRound.h"

#include "engine/core/Random.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

DalgonaRound::DalgonaRound(GamePerson& person) { person.GameDalgona(); }

void DalgonaRound::Resume(GamePerson& person) {
  if (seated_) person.StartRoutine(DalgonaDeath(person));
}

// Runs on the contestant, which owns this round: both outlive the routine.
eng::Routine DalgonaRound::DalgonaDeath(GamePerson& person) {
  co_await eng::Wait(eng::Random::Range(kMinWait, kMaxWait));
  seated_ = false;  // the bullet carries it on
  person.Shoot();
}

}  // namespace GGame
