/*
 * Runs a stop from its locked look to the hand-over of newcomers. Once the flag is set, a named
 * routine sends buses while a slot is free; each bus reserves slots through Reserve and reports
 * walkers through Arrived. The trigger callbacks run one hand-over routine per carrier, which
 * empties the same queue. Start must build the slots before Init, because Init may start the
 * buses.
 */
#include "game/crowd/BusStop.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameActs.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/crowd/Bus.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

namespace {

const BusRoad* Road(int islandNum) {
  const IslandRules* island = Rules().Island(islandNum + 1);
  return island ? &island->road : nullptr;
}
}  // namespace

// --- start-up

void BusStop::Start() {
  const glm::vec3 p = transform().position();
  if (const BusRoad* road = Road(islandNum)) {
    // The road's offsets are relative to the stop: buses appear at `from`, and people get off at
    // `getOff` from there. Without a road the preset positions stay.
    startpos = p + road->from;
    PerSonPos = startpos + road->getOff;
  }
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
  // Kept off so that the unlock animation does not play before ShowOpened asks for it.
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  // The queue exists before the first bus is sent, so an unlocked stop sends one at once.
  AddLocations();
  look_.Follow({.marker = Head, .needLabel = Numb, .zone = Zone}, IslandOpenings::FlagsOf(KindOfOpening(), BusStopIdx),
               IslandOpenings::IslandOf(KindOfOpening(), BusStopIdx), NumNeed, true, [this] {
                 return LockedLook::State{.open = Unlocked(),
                                          .offered = IslandOpenings::IsOffered(KindOfOpening(), BusStopIdx)};
               });
  Init();
  // Set last, so an OnEnable that comes before the set-up does nothing.
  setUp_ = true;
}

void BusStop::OnEnable() {
  // Showing the island again restarts the buses its deactivation stopped; the set-up above stays done.
  if (!setUp_) return;
  look_.Refresh();
  if (Unlocked()) StartBuses();
}

void BusStop::OnDestroy() { look_.StopFollowing(); }

void BusStop::AddLocations() {
  normals.Reset(kSlotCount);
  locations.clear();
  // Slots lie 0.02 apart along local x: slot 0 at -0.065, slot 6 at 0.055.
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.065f, 0, 0);
}

// --- flag and look

BoolAttrValue* BusStop::GetBool() const { return OpeningFlag(OpeningKind::BusStop, BusStopIdx); }

bool BusStop::Unlocked() const {
  const BoolAttrValue* flag = GetBool();
  return flag && flag->Value();
}

// Differs from Unlocked when there is no flag: such a stop counts as open here, yet it sends no
// buses.
bool BusStop::IsOpen() const {
  const BoolAttrValue* flag = GetBool();
  return !flag || flag->Value();
}

// Applies the stored state at once, without the unlock animation that ShowOpened plays.
void BusStop::Init() {
  look_.Refresh();
  if (Unlocked()) {
    if (eng::Animator* a = anim.Get()) a->setEnabled(false);
    Reveal();
    StartBuses();
    return;
  }
  SetShown(BusStopSelf, false);
  SetShown(Charactor, false);
}

void BusStop::Reveal() {
  SetShown(BusStopSelf, true);
  SetShown(Charactor, true);
}

bool BusStop::HandleAnimationEvent(std::string_view handler) {
  if (handler != kRevealEvent) return false;
  Reveal();
  return true;
}

// --- queue

int BusStop::GetStopNormalIdx() const { return normals.FirstEmpty(); }

int BusStop::GetStopNormalLast() const { return normals.LastWaiting(); }

void BusStop::Reserve(int slot, NormalPerson& person) { normals.Reserve(slot, person); }

void BusStop::Arrived() {
  GameActs::Raise(Act::BusArrival);
  if (normals.FirstEmpty() < 0) SetShown(FullMark, true);
}

// --- buses

void BusStop::StartBuses() {
  // Init, OnEnable and ShowOpened all come here; the name check keeps a single bus loop running.
  if (!IsRoutineRunning(kMoveNormalRoutine)) StartRoutine(kMoveNormalRoutine, MoveNormal());
}

eng::Routine BusStop::MoveNormal() {
  if (!Unlocked()) co_return;
  for (;;) {
    if (GetStopNormalIdx() >= 0) SendBus();
    // The interval is worked out anew on each pass. At 80 percent, 10 seconds become 8. A slot
    // freed during the wait is noticed only on the next pass.
    co_await eng::Wait(upgrades_.Scaled(UpgradeKind::BusInterval, islandNum, kBusInterval));
  }
}

void BusStop::SendBus() {
  eng::GameObject* made = bus ? bus(&transform()) : nullptr;
  if (!made) return;
  if (const BusRoad* road = Road(islandNum)) made->transform().setEulerAngles(glm::vec3(0, road->yaw, 0));
  // The template is sized in world units; the stop's own scale must not enlarge it.
  made->transform().setLocalScale(glm::vec3(1.0f) / transform().lossyScale());
  made->transform().setPosition(startpos);
  if (Bus* b = made->GetComponent<Bus>()) {
    // The bus needs this link to notice its arrival; without a stop AtStop stays false.
    b->stop = this;
    b->PerSonPos = PerSonPos;
    b->island = island;
  }
}

// --- avatar contact

void BusStop::OnTriggerEnter(eng::Collider& other) {
  PlayerController* carrier = CarrierOf(other);
  if (!carrier || !Shown(Zone)) return;
  // The routine's name depends on the carrier, so leaving the zone stops only that carrier's
  // hand-over.
  if (Unlocked()) StartRoutine(HandOverRoutine(kPlayerRoutine, *carrier), ServeCarrier(carrier));
}

// The avatar that opened the stop stands in it already: the hand-over starts while it stays, as on entering.
void BusStop::OnTriggerStay(eng::Collider& other) {
  PlayerController* carrier = CarrierOf(other);
  if (!carrier || !Shown(Zone) || !Unlocked()) return;
  const std::string routine = HandOverRoutine(kPlayerRoutine, *carrier);
  // Runs repeatedly while a carrier stays, so a running hand-over must be left alone or its beat
  // would start over.
  if (!IsRoutineRunning(routine)) StartRoutine(routine, ServeCarrier(carrier));
}

void BusStop::OnTriggerExit(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other)) StopRoutine(HandOverRoutine(kPlayerRoutine, *carrier));
}

eng::Routine BusStop::ServeCarrier(eng::Ref<PlayerController> avatar) {
  return HandOverBeat(kHandOverSeconds, [this, avatar] {
    const int last = normals.LastWaiting();
    if (last < 0) return true;
    if (!tutorial_.Allows(TutorialStep::TakePeople)) return false;
    PlayerController* taker = avatar.Get();
    NormalPerson* person = normals[static_cast<size_t>(last)].Get();
    // The slot is cleared only after the taker has accepted the person; a refused person keeps
    // waiting in place.
    if (taker && taker->AddNormalPerson(*person)) {
      normals.HandOver(last);
      SetShown(FullMark, false);
    }
    return true;
  });
}

// --- opening

void BusStop::ShowOpened() {
  // With an animator the model appears when the animation raises kRevealEvent; without one it must
  // be shown here.
  if (eng::Animator* a = anim.Get()) {
    a->setEnabled(true);
    a->Play(kUnlockState);
  } else {
    Reveal();
  }
  if (!tutorial_.Finished()) hiring_.OpenRow(HireKind::Guard);
  // The unlock flag must be set by now, as MoveNormal ends at once on a locked stop.
  StartBuses();
}

}  // namespace GGame
