/*
 * Seats queued contestants and starts the doll's round. A contestant passes through SeatNext,
 * ToSpot and Seated, each step handing the next one over as a continuation, and Seated ends by
 * asking DollRound whether the round may begin. Whether a spot is taken is read from its child
 * count, so seating has no list of its own to keep in step.
 */
#include "game/rooms/WoodenGame.h"

#include "engine/anim/Animator.h"
#include "game/core/Progression.h"
#include "game/crowd/GamePerson.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/Doll.h"
#include "game/rooms/RedLightRound.h"

namespace GGame {

void WoodenGame::Start() {
  FollowLook();
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  startedOnce_ = true;
  Init();
}

void WoodenGame::OnEnable() {
  // Showing the island again brings an open room back to life; the one-time start-up is not repeated.
  if (!startedOnce_) return;
  Look().Refresh();
  const BoolAttrValue* flag = Flag();
  if (!flag || !flag->Value()) return;
  StartCloth();
  if (AnybodySeated()) DollRound();
}

eng::Transform* WoodenGame::GetShape() const {
  for (const auto& spot : Shapes)
    if (eng::Transform* s = spot.Get(); s && s->childCount() == 0) return s;
  return nullptr;
}

bool WoodenGame::AnybodySeated() const {
  for (const auto& spot : Shapes)
    if (const eng::Transform* s = spot.Get(); s && s->childCount() > 0) return true;
  return false;
}

// A doll already cycling is left alone, so each arrival can call this. With a spot free and
// someone still queueing nothing starts; a later arrival asks again.
void WoodenGame::DollRound() {
  Doll* watcher = doll.Get();
  if (!watcher || watcher->Cycling()) return;
  if (!GetShape() || !QueueWaiting()) watcher->RoundBack1();
}

bool WoodenGame::SeatNext() {
  // The room is alive whenever the continuation runs, so it may use this.
  return WalkInTo(GetShape(), [this](GamePerson& person, eng::Transform& spot) { ToSpot(person, spot); });
}

void WoodenGame::ToSpot(GamePerson& person, eng::Transform& spot) {
  person.transform().LookAt(spot.position());
  const glm::vec3 to{0.0f, person.transform().localPosition().y, kSpotZ};
  // The walk ends later, so the continuation holds Refs and drops the arrival if person, spot or
  // room is gone by then.
  eng::Ref<GamePerson> walker = &person;
  eng::Ref<eng::Transform> seat = &spot;
  eng::Ref<WoodenGame> room = this;
  WalkToLocal(person, to, [walker, seat, room] {
    if (walker && seat && room) room->Seated(*walker, *seat);
  });
}

void WoodenGame::Seated(GamePerson& person, eng::Transform& spot) {
  person.transform().LookAt(spot.position());
  person.GameType = GamePersonType::Wooden;
  person.Play(std::make_unique<RedLightRound>());
  DollRound();
}

}  // namespace GGame
