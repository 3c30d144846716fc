#include "game/economy/GuardUnlock.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/core/Progression.h"
#include "game/crowd/PlayerController.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/HirePop.h"
#include "game/economy/IslandMan.h"
#include "game/economy/UnlockMoment.h"

namespace GGame {
namespace {

constexpr bool kGuards = false;  // GetLastrecruitersIdx(false): units whose Recruit is false

}  // namespace

void GuardUnlock::Start() {
  if (int* need = Target().need) num = *need;
}

void GuardUnlock::OnTriggerEnter(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  if (!avatar || PayingIn()) return;
  const Building b = Target();
  if (!b.need || !b.flag || b.flag->Value() || !GuideAllowsContact()) return;
  StartRoutine(kPayInRoutine, UnlockStop(avatar));
}

eng::Routine GuardUnlock::UnlockStop(eng::Ref<PlayerController> avatar) {
  for (;;) {
    const int* need = Target().need;
    if (!need || *need - walking_ <= 0) co_return;
    PlayerController* giver = avatar.Get();
    const int entry = giver ? giver->GetLastrecruitersIdx(kGuards) : -1;
    if (entry < 0) co_return;
    SpendGuard(*giver, entry);
    co_await eng::Wait(kWalkSeconds);
  }
}

void GuardUnlock::SpendGuard(PlayerController& avatar, int entry) {
  auto* unit = dynamic_cast<Recruiter*>(avatar.TakeAway(avatar.recruiters[static_cast<size_t>(entry)]));
  if (!unit) return;
  cust += unit->cust;
  ++walking_;
  eng::Tweens::Kill(unit->transform());
  eng::Ref<GuardUnlock> self = this;
  eng::Ref<Recruiter> spent = unit;
  eng::Tweens::Move(unit->transform(), transform().position(), kWalkSeconds).OnComplete([self, spent] {
    if (Recruiter* r = spent.Get()) eng::Destroy(r->gameObject());
    if (GuardUnlock* zone = self.Get()) zone->GuardArrived();
  });
}

void GuardUnlock::GuardArrived() {
  --walking_;
  const Building b = Target();
  if (!b.need) return;
  *b.need -= 1;
  if (*b.need > 0) {
    if (b.num) {
      b.num->text = std::to_string(*b.need);
      SetShown(&b.num->gameObject(), true);
    }
    SetShown(b.unlockMark, true);
    return;
  }
  if (!b.flag || b.flag->Value()) return;  // completes once
  // Flag, hire count, banked balance, island counter and guide step stand or fall together.
  eng::PreferenceTransaction together(eng::Prefs());
  Complete();
}

void GuardUnlock::CompleteCommon(const OpeningRule* opening) {
  const Building b = Target();
  if (b.flag) b.flag->SetValue(true);
  SetShown(b.unlockMark, false);  // the locked marker (and this zone under it) goes with the lock
  if (HirePop* panel = HirePop::Current()) {
    panel->GetGurads().SetValue(panel->GetGurads().Value() + num);
    panel->GetCoins_1().SetValue(panel->GetCoins_1().Value() - cust);
  }
  num = 0;
  cust = 0;
  if (IntAttrValue* counter = opening ? opening->Counter() : nullptr) counter->SetValue(counter->Value() + 1);
  eng::Trace::Event("unlock",
                    {{"kind", std::string(Kind())}, {"idx", b.idx}, {"island", opening ? opening->island : 0}});
  CelebrateUnlock(transform().position());
  if (IslandMan* islands = IslandMan::Current()) islands->CheckWays();
}

}  // namespace GGame
