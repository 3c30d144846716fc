#include "game/economy/UnlockDalgona.h"

#include "engine/anim/Animator.h"
#include "game/core/Progression.h"
#include "game/economy/RoomOpening.h"
#include "game/rooms/DalgonaRoom.h"

namespace GGame {

GuardUnlock::Building UnlockDalgona::Target() { return RoomBuilding(dorm.Get()); }

void UnlockDalgona::Complete() {
  DalgonaRoom* room = dorm.Get();
  if (!room) return;
  room->StartCloth();
  // The animator is enabled only once the flag is set: the room's own start-up keeps it off while locked.
  CompleteCommon(Rules().Opening(OpeningKind::Dalgona, room->idx));
  PlayRoomUnlock(*room);
}

}  // namespace GGame
