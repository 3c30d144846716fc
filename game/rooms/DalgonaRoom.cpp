#include "game/rooms/DalgonaRoom.h"

#include "engine/anim/Animator.h"
#include "game/core/Progression.h"
#include "game/crowd/GamePerson.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/DalgonaRound.h"

namespace GGame {

std::string_view DalgonaRoom::UnlockState() const {
  return idx == kMarbleIdx ? kMarbleUnlockState : kDalgonaUnlockState;
}

void DalgonaRoom::ShowOpen() {
  if (idx != kMarbleIdx) {
    GameRoom::ShowOpen();
    return;
  }
  // The marble room leaves its parts to its animation, which replays at every start-up.
  eng::Animator* a = anim.Get();
  if (!a) return;
  a->setEnabled(true);
  a->Play(kMarbleUnlockState, 0.0f);
}

eng::Transform* DalgonaRoom::GetShape() const {
  for (const auto& spot : Shapes)
    if (eng::Transform* s = spot.Get(); s && s->childCount() == 0) return s;
  return nullptr;
}

bool DalgonaRoom::SeatNext() {
  // The room is alive whenever the continuation runs, so it may use this.
  return WalkInTo(GetShape(), [this](GamePerson& person, eng::Transform& spot) {
    person.transform().LookAt(spot.position());
    eng::Ref<GamePerson> walker = &person;
    eng::Ref<eng::Transform> seat = &spot;
    WalkToLocal(person, glm::vec3(0.0f), [walker, seat] {
      if (!walker || !seat) return;
      walker->transform().LookAt(seat->position());
      walker->GameType = GamePersonType::Wooden;
      walker->Play(std::make_unique<DalgonaRound>(*walker));
    });
  });
}

}  // namespace GGame
