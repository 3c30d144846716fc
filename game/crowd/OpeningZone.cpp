/*
 * Connects one building to the pay-in routine of PayIn and to the tutorial. Entering the zone
 * starts the routine if the checks pass; PayIn then lowers the building's own need counter through
 * PayInNeed and calls CompletePayIn on the arrival that brings it to zero. Start must run before
 * the first payment, because it records the full need as the hire count.
 */
#include "game/crowd/OpeningZone.h"

#include "engine/core/GameObject.h"
#include "game/core/PlayerController.h"
#include "game/core/Tutorial.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/LockedLook.h"
#include "game/crowd/Opening.h"
#include "game/crowd/UnlockMoment.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {
namespace {

/// The tutorial step at which an opening of a kind reacts, and the step its completion moves on to.
struct TutorialGate {
  int step = -1;  ///< -1: any step
  int next = -1;
};

TutorialGate GateOf(OpeningKind kind) {
  switch (kind) {
    case OpeningKind::BusStop: return {TutorialStep::OpenBusStop, TutorialStep::TakePeople};
    case OpeningKind::Dorm: return {TutorialStep::OpenDorm, TutorialStep::DeliverPeople};
    case OpeningKind::Wooden: return {TutorialStep::OpenRedLightRoom, TutorialStep::FirstCash};
    // The default gate has step -1, so these kinds skip both the tutorial check on entry and the
    // advance on completion.
    case OpeningKind::Dalgona:
    case OpeningKind::Bridge: return {};
  }
  return {};
}

}  // namespace

bool OpeningZone::Recruiters() const { return opening_.KindOfOpening() == OpeningKind::BusStop; }

void OpeningZone::Start() { CountFrom(opening_.NeedLeft()); }

void OpeningZone::OnTriggerEnter(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  // PayingIn keeps a second entry from starting another routine while one is still taking units.
  if (!avatar || PayingIn() || opening_.IsOpen() || !opening_.Look().Marked()) return;
  const TutorialGate gate = GateOf(opening_.KindOfOpening());
  if (gate.step >= 0 && !tutorial_.Allows(gate.step)) return;
  StartPayIn(avatar, Recruiters());
}

int* OpeningZone::PayInNeed() { return &opening_.NeedLeft(); }

void OpeningZone::ShowNeedLeft(int left) { opening_.Look().ShowNeedLeft(left); }

bool OpeningZone::PayInDone() { return opening_.IsOpen(); }

void OpeningZone::CompletePayIn() {
  const TutorialGate gate = GateOf(opening_.KindOfOpening());
  if (gate.step >= 0) tutorial_.Advance(gate.step, gate.next);
  // TakePayment resets the zone's counts as it reads them, so it is called just once here. The
  // building plays its opening only if the model accepts.
  if (!openings_.Complete(opening_.KindOfOpening(), opening_.Slot(), TakePayment())) return;
  opening_.ShowOpened();
  CelebrateUnlock(transform().position());
}

}  // namespace GGame
