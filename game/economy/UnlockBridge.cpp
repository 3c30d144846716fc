#include "game/economy/UnlockBridge.h"

#include "game/crowd/ZoneContact.h"
#include "game/economy/RoomOpening.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/BridgeGame.h"

namespace GGame {
namespace {

/// Bridge room 1 is on the second island; room 2, on the third, counts nowhere.
IntAttrValue* BridgeCounter(int idx) { return idx == 1 ? &Game::User().UnlockIsland2count : nullptr; }

}  // namespace

GuardUnlock::Building UnlockBridge::Target() { return RoomBuilding(dorm.Get()); }

void UnlockBridge::Complete() {
  BridgeGame* room = dorm.Get();
  if (!room) return;
  SetShown(room->MoneyStack, true);
  PlayRoomUnlock(*room);
  room->StartCloth();
  CompleteCommon(BridgeCounter(room->idx), false);
}

}  // namespace GGame
