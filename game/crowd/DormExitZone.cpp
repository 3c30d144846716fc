/*
 * Queues finished contestants and hands them to a carrier standing in the zone. Contestants
 * reserve their own slots from GamePerson::MoveExitZone; the carrier's routine, started on
 * entering and stopped on leaving, takes the last waiting one on each beat.
 */
#include "game/crowd/DormExitZone.h"

#include "game/core/PlayerController.h"
#include "game/core/Tutorial.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void DormExitZone::Awake() { AddLocations(); }

void DormExitZone::AddLocations() {
  locations.clear();
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.06f, 0, -0.025f);
  Games.Reset(kSlotCount);
  GetGamesNum();
}

int DormExitZone::GetGamesNum() {
  // Contestants still walking in hold a reserved slot, so the warning can show before the row
  // looks full.
  SetShown(warning, Games.Full());
  return Games.Taken();
}

int DormExitZone::GetGameIdx() const { return Games.FirstEmpty(); }

int DormExitZone::GetLastGameIdx() const { return Games.LastWaiting(); }

void DormExitZone::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other))
    StartRoutine(HandOverRoutine(kPlayerRoutine, *carrier), ServeCarrier(carrier));
}

void DormExitZone::OnTriggerExit(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other)) StopRoutine(HandOverRoutine(kPlayerRoutine, *carrier));
}

eng::Routine DormExitZone::ServeCarrier(eng::Ref<PlayerController> avatar) {
  return HandOverBeat(kStepSeconds, [this, avatar] {
    const int last = Games.LastWaiting();
    if (last < 0) return true;
    if (!tutorial_.Allows(TutorialStep::TakeContestants)) return false;
    PlayerController* taker = avatar.Get();
    // The slot is released only after the taker accepts; a refused contestant keeps its place and
    // is offered again on a later beat.
    if (taker && taker->AddGamePerson(*Games[static_cast<size_t>(last)])) {
      Games.HandOver(last);
      GetGamesNum();
    }
    return true;
  });
}

}  // namespace GGame
