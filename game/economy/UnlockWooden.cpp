/*
 * Supplies what a guard unlock needs for a room: its building, its tutorial gate and the effects
 * that run once it completes.
 */
#include "game/economy/UnlockWooden.h"

#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/RoomOpening.h"
#include "game/profile/Game.h"
#include "game/rooms/WoodenGame.h"

namespace GGame {

GuardUnlock::Building UnlockWooden::Target() { return RoomBuilding(dorm.Get()); }

bool UnlockWooden::GuideAllowsContact() const { return tutorial_.Allows(kGuideStep); }

void UnlockWooden::Complete() {
  WoodenGame* room = dorm.Get();
  // A missing room ends completion here, before the tutorial moves or CompleteCommon runs.
  if (!room) return;
  SetShown(room->MoneyStack, true);
  tutorial_.Advance(kGuideStep, TutorialStep::FirstCash);
  PlayRoomUnlock(*room);
  room->StartCloth();
  CompleteCommon(Rules().Opening(OpeningKind::Wooden, room->idx));
}

}  // namespace GGame
