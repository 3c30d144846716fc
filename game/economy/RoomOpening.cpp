/*
 * Adapts a room to the shared guard unlocking and starts its unlock look.
 */
#include "game/economy/RoomOpening.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/GameRoom.h"

namespace GGame {

GuardUnlock::Building RoomBuilding(GameRoom* room) {
  if (!room) return {};
  // NumNeed goes in by address, so the zone works on the room's own count and not on a copy.
  return {&room->NumNeed, room->Num.Get(), room->Unlock.Get(), room->Flag(), room->idx};
}

void PlayRoomUnlock(GameRoom& room) {
  if (eng::Animator* a = room.anim.Get()) {
    a->setEnabled(true);
    a->Play(room.UnlockState());
  } else {
    room.HandleAnimationEvent(GameRoom::kShowPartsEvent);
  }
}

}  // namespace GGame
