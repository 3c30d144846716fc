/*
 * Swings its transform between two yaws with a pair of tweens, each started by the completion of
 * the other. After every full swing it looks for seated or waiting contestants in the linked room:
 * with somebody there it swings again, otherwise it clears IsMove and rests.
 */
#include "game/rooms/Doll.h"

#include "engine/core/GameObject.h"
#include "game/crowd/GamePerson.h"
#include "game/rooms/WoodenGame.h"
#include "game/rooms/WoodenRoomEnter.h"

namespace GGame {

namespace {
constexpr glm::vec3 kWatching{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kTurnedAway{0.0f, 180.0f, 0.0f};
}  // namespace

std::vector<GamePerson*> Doll::GetGamePersons() const {
  std::vector<GamePerson*> out;
  const WoodenGame* room = wooden.Get();
  if (!room) return out;
  for (const auto& spot : room->Shapes) {
    const eng::Transform* s = spot.Get();
    if (!s || s->childCount() == 0) continue;
    if (auto* person = s->GetChild(0)->gameObject().GetComponent<GamePerson>()) out.push_back(person);
  }
  return out;
}

bool Doll::AnybodyPresent() const {
  const WoodenGame* room = wooden.Get();
  if (!room) return false;
  if (room->enterZone && room->enterZone->GetLastGameIdx() >= 0) return true;
  return !GetGamePersons().empty();
}

void Doll::RoundBack1() {
  IsMove = true;
  LookBack = false;
  eng::Ref<Doll> self = this;
  turn_ = eng::Tweens::LocalRotate(transform(), kWatching, kTurnSeconds).OnComplete([self] {
    if (Doll* doll = self.Get()) doll->RoundBack();
  });
}

void Doll::RoundBack() {
  LookBack = true;
  // A contestant becomes the child of its spot while it is still walking in, so the list can hold
  // people who are not seated yet. The Wooden check keeps those from being stepped in mid-walk.
  for (GamePerson* person : GetGamePersons())
    if (person->GameType == GamePersonType::Wooden) person->MoveNextStep();
  eng::Ref<Doll> self = this;
  turn_ = eng::Tweens::LocalRotate(transform(), kTurnedAway, kTurnSeconds).OnComplete([self] {
    Doll* doll = self.Get();
    if (!doll) return;
    if (doll->AnybodyPresent()) doll->RoundBack1();
    else doll->IsMove = false;
  });
}

void Doll::OnDisable() {
  // A hidden island stops its doll; the room wakes it again when the island is shown.
  turn_.Kill();
  // If this stayed true, WoodenGame::DollRound would take the doll for cycling and not start it
  // again.
  IsMove = false;
}

}  // namespace GGame
