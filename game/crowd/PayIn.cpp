/*
 * Takes units from the avatar one at a time and books each when its walk ends. UnlockStop picks a
 * unit, Spend sends it off, and the tween's callback runs Arrived, which lowers the need and
 * completes the opening at zero. The routine and the arrivals share walking_, which stops the zone
 * from taking too many units.
 */
#include "game/crowd/PayIn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "framework/AttrValue.h"
#include "game/core/GameActs.h"
#include "game/core/PlayerController.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void PayIn::StartPayIn(eng::Ref<PlayerController> avatar, bool recruiters) {
  StartRoutine(kPayInRoutine, UnlockStop(avatar, recruiters));
}

eng::Routine PayIn::UnlockStop(eng::Ref<PlayerController> avatar, bool recruiters) {
  for (;;) {
    const int* need = PayInNeed();
    // With a need of 2 and two units still walking, 2 - 2 = 0 ends the routine before either has
    // arrived.
    if (!need || *need - walking_ <= 0) co_return;
    PlayerController* giver = avatar.Get();
    const int entry = giver ? giver->GetLastrecruitersIdx(recruiters) : -1;
    if (entry < 0) co_return;
    Spend(*giver, entry);
    co_await eng::Wait(kWalkSeconds);
  }
}

void PayIn::Spend(PlayerController& avatar, int entry) {
  auto* unit = dynamic_cast<Recruiter*>(avatar.TakeAway(avatar.recruiters[static_cast<size_t>(entry)]));
  if (!unit) return;
  cust += unit->cust;
  ++walking_;
  eng::Tweens::Kill(unit->transform());
  eng::Ref<PayIn> self = this;
  eng::Ref<Recruiter> spent = unit;
  // The zone or the unit may be gone when the walk ends, so the callback checks each reference
  // separately; a lost unit still counts as arrived.
  eng::Tweens::Move(unit->transform(), transform().position(), kWalkSeconds).OnComplete([self, spent] {
    if (Recruiter* r = spent.Get()) eng::Destroy(r->gameObject());
    if (PayIn* zone = self.Get()) zone->Arrived();
  });
}

void PayIn::Arrived() {
  --walking_;
  GameActs::Raise(Act::UnitPaid);
  int* need = PayInNeed();
  if (!need) return;
  *need -= 1;
  if (*need > 0) {
    ShowNeedLeft(*need);
    return;
  }
  if (PayInDone()) return;  // completes once
  eng::PreferenceTransaction together(eng::Prefs());
  CompletePayIn();
}

IslandOpenings::Payment PayIn::TakePayment() {
  // Copied before the reset: a starting need of 3 and prices 10, 10 and 15 give 3 hires at 35.
  const IslandOpenings::Payment paid{.hires = num, .price = cust};
  num = 0;
  cust = 0;
  return paid;
}

}  // namespace GGame
