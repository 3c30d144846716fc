/*
 * Ties a bridge room to the shared guard unlocking; on completion it shows the room's money, plays
 * its unlock and starts its cloth before the common closing step.
 */
#include "game/economy/UnlockBridge.h"

#include "game/core/Progression.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/RoomOpening.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/BridgeGame.h"

namespace GGame {
GuardUnlock::Building UnlockBridge::Target() { return RoomBuilding(dorm.Get()); }

void UnlockBridge::Complete() {
  BridgeGame* room = dorm.Get();
  if (!room) return;
  SetShown(room->MoneyStack, true);
  PlayRoomUnlock(*room);
  room->StartCloth();
  CompleteCommon(Rules().Opening(OpeningKind::Bridge, room->idx));
}

}  // namespace GGame
