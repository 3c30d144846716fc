/*
 * Takes newcomers from a carrier standing in the zone and queues them in a row of slots for the
 * dorm. Entering starts a routine for that carrier and leaving stops it; each beat moves one
 * person through TakeFrom. A slot is reserved when the walk begins, but the person counts as
 * waiting only on arrival.
 */
#include "game/crowd/DormEnterZone.h"

#include <string>

#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "game/core/PlayerController.h"
#include "game/core/Tutorial.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void DormEnterZone::Awake() { AddLocations(); }

void DormEnterZone::AddLocations() {
  locations.clear();
  // Local x runs from -0.06 for slot 0 through 0 for slot 3 to 0.06 for slot 6.
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.06f, 0, -0.02f);
  normals.Reset(kSlotCount);
  GetNormalssNum();
}

int DormEnterZone::GetNormalssNum() {
  const int n = normals.Taken();
  ShowFill(Text.Get(), n, static_cast<int>(normals.size()), colors.empty() ? glm::vec4(1.0f) : colors[0], kFullColor);
  return n;
}

int DormEnterZone::GetNormalIdx() const { return normals.FirstEmpty(); }

int DormEnterZone::GetLastNormalIdx() const { return normals.LastWaiting(); }

void DormEnterZone::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other))
    StartRoutine(HandOverRoutine(kPlayerRoutine, *carrier), ServeCarrier(carrier));
}

void DormEnterZone::OnTriggerExit(eng::Collider& other) {
  // The name must be built exactly as in OnTriggerEnter, or the carrier's routine would go on
  // after it left.
  if (PlayerController* carrier = CarrierOf(other)) StopRoutine(HandOverRoutine(kPlayerRoutine, *carrier));
}

eng::Routine DormEnterZone::ServeCarrier(eng::Ref<PlayerController> avatar) {
  return HandOverBeat(kStepSeconds, [this, avatar] {
    PlayerController* giver = avatar.Get();
    const int a = giver ? giver->GetLastNormalPerSonIdx() : -1;
    const int b = normals.FirstEmpty();
    if (a >= 0 && b >= 0) TakeFrom(*giver, a, b);
    return true;
  });
}

void DormEnterZone::TakeFrom(PlayerController& avatar, int a, int slot) {
  auto* person = dynamic_cast<NormalPerson*>(avatar.TakeAway(avatar.NormalPersons[static_cast<size_t>(a)]));
  if (!person) return;
  person->transform().SetParent(&transform(), true);
  // Reserving before the walk ends keeps the next beat from choosing the same slot.
  normals.Reserve(slot, *person);
  GetNormalssNum();
  person->NormalType = NormalType::Move;
  person->NormalAction();
  // Asked after TakeAway, so a negative index means this was the last newcomer carried.
  if (avatar.GetLastNormalPerSonIdx() < 0)
    tutorial_.Advance(TutorialStep::DeliverPeople, TutorialStep::TakeContestants);
  eng::Tweens::Kill(person->transform());
  eng::Ref<NormalPerson> ref = person;
  WalkIntoPlace(person->transform(), locations[static_cast<size_t>(slot)], kStepSeconds, [ref] {
    NormalPerson* p = ref.Get();
    if (!p) return;
    p->NormalType = NormalType::Wait;
    p->NormalAction();
  });
}

}  // namespace GGame
