#pragma once
// What the room unlock zones share: the room's parts as a guard building and its unlock look.
#include "game/economy/GuardUnlock.h"

namespace GGame {

class GameRoom;

/// The room as a guard building; empty for a null room.
GuardUnlock::Building RoomBuilding(GameRoom* room);
/// Enables the room's animator and plays its unlock state; without an animator its parts show at once.
void PlayRoomUnlock(GameRoom& room);

}  // namespace GGame
