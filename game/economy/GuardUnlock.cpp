/*
 * Takes a guard unlock zone from the avatar's contact to the opened building. OnTriggerEnter
 * starts the pay-in, PayInDone tells from the building's flag whether it is over, and a subclass's
 * Complete calls CompleteCommon to record the opening. Target is asked afresh in each step, so no
 * building pointer is held between calls.
 */
#include "game/economy/GuardUnlock.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/UnlockMoment.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/IslandMan.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

constexpr bool kGuards = false;  // GetLastrecruitersIdx(false): units whose Recruit is false

}  // namespace

void GuardUnlock::Start() {
  if (int* need = Target().need) CountFrom(*need);
}

void GuardUnlock::OnTriggerEnter(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  // A contact during a running pay-in is dropped, so one zone never runs two at once.
  if (!avatar || PayingIn()) return;
  const Building b = Target();
  if (!b.need || !b.flag || b.flag->Value() || !GuideAllowsContact()) return;
  StartPayIn(avatar, kGuards);
}

void GuardUnlock::ShowNeedLeft(int left) {
  const Building b = Target();
  WriteNeed(b.num, left);
  SetShown(b.unlockMark, true);
}

bool GuardUnlock::PayInDone() {
  const Building b = Target();
  // A building without a flag counts as done, because its opening could not be recorded.
  return !b.flag || b.flag->Value();
}

void GuardUnlock::CompleteCommon(const OpeningRule* opening) {
  const Building b = Target();
  if (b.flag) b.flag->SetValue(true);
  SetShown(b.unlockMark, false);  // the locked marker (and this zone under it) goes with the lock
  Settle(&hiring_.HireCount(HireKind::Guard), &hiring_.Banked());
  // The counter goes up before CheckWays below, so that call comes after this opening is counted.
  if (IntAttrValue* counter = opening ? opening->Counter() : nullptr) counter->SetValue(counter->Value() + 1);
  eng::Trace::Event("unlock",
                    {{"kind", std::string(Kind())}, {"idx", b.idx}, {"island", opening ? opening->island : 0}});
  CelebrateUnlock(transform().position());
  if (IslandMan* islands = IslandMan::Current()) islands->CheckWays();
}

}  // namespace GGame
