/*
 * Drives the bus and runs its unloading as a routine. Update moves it until AtStop holds, then
 * CreatNormalPer calls DropNewcomer step by step, sets `move` again and destroys the bus. Progress
 * lives in members, not in the routine, so OnEnable can start a new one.
 */
#include "game/crowd/Bus.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/core/Progression.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/NormalPerson.h"

namespace GGame {

void Bus::Update() {
  if (move) transform().Translate(transform().forward() * speed * eng::Time::deltaTime());
  // `first` makes the arrival happen once; the bus is still within the tolerance when it drives
  // on.
  if (first && AtStop()) {
    move = false;
    first = false;
    StartCreat();
  }
}

bool Bus::AtStop() const {
  const BusStop* s = stop.Get();
  if (!s) return false;
  const glm::vec3 here = transform().position(), there = s->transform().position();
  const IslandRules* island = Rules().Island(s->islandNum + 1);
  // Only the distance along the road counts, so the bus may pass beside the stop.
  return island && island->road.alongZ ? std::abs(here.z - there.z) <= kArrivalTolerance
                                       : std::abs(here.x - there.x) <= kArrivalTolerance;
}

void Bus::StartCreat() {
  unloading_ = true;
  StartRoutine(CreatNormalPer());
}

void Bus::OnEnable() {
  // Hidden while leaving, the bus skips the finished loop and waits the full 5 seconds again.
  if (unloading_) StartRoutine(CreatNormalPer());
}

eng::Routine Bus::CreatNormalPer() {
  while (letOut_ < kPersonsPerBus) {
    // A full queue still uses up a step, so a bus never waits for a free slot.
    if (GetStopNormalIdx() >= 0) DropNewcomer();
    ++letOut_;
    co_await eng::Wait(kUnloadPause);
  }
  move = true;
  co_await eng::Wait(kLeaveSeconds);
  eng::Destroy(gameObject());
}

int Bus::GetStopNormalIdx() {
  BusStop* s = stop.Get();
  const int slot = s ? s->GetStopNormalIdx() : -1;
  if (slot >= 0) stopPos = s->locations.at(static_cast<size_t>(slot));
  return slot;
}

void Bus::DropNewcomer() {
  BusStop* s = stop.Get();
  const int slot = GetStopNormalIdx();
  if (!s || slot < 0 || !person) return;
  eng::GameObject* made = person(island.Get());
  NormalPerson* walker = made ? made->GetComponent<NormalPerson>() : nullptr;
  if (!walker) {
    if (made) eng::Destroy(*made);
    return;
  }
  made->transform().setPosition(PerSonPos);
  // Reserved before the walk, so the next person gets another slot.
  s->Reserve(slot, *walker);
  walker->NormalType = NormalType::Move;
  walker->NormalAction();
  made->transform().SetParent(&s->transform(), true);
  eng::Ref<NormalPerson> ref = walker;
  eng::Ref<BusStop> home = s;
  // Person or stop may be gone when the walk ends, hence the checked references.
  eng::Tweens::LocalMove(made->transform(), stopPos, kWalkSeconds).SetEase(eng::Ease::InExpo).OnComplete([ref, home] {
    NormalPerson* p = ref.Get();
    BusStop* at = home.Get();
    if (!p || !at) return;
    p->transform().setRotation(at->transform().rotation());
    p->NormalType = NormalType::Wait;
    p->NormalAction();
    at->Arrived();
  });
}

}  // namespace GGame
