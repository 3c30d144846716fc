#include "game/economy/UnlockZone.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

/// Dorms 1-2 count for the first island, 3-5 for the second, 6-8 nowhere.
IntAttrValue* DormCounter(int idx) {
  User& u = Game::User();
  if (idx >= 1 && idx <= 2) return &u.UnlockIsland1count;
  if (idx >= 3 && idx <= 5) return &u.UnlockIsland2count;
  return nullptr;
}

}  // namespace

GuardUnlock::Building UnlockZone::Target() {
  Dorm* d = dorm.Get();
  if (!d) return {};
  return {&d->NumNeed, d->Num.Get(), d->Unlock.Get(), d->GetBool(), d->idx};
}

bool UnlockZone::GuideAllowsContact() const { return GuideAllows(kGuideStep); }

void UnlockZone::Complete() {
  Dorm* d = dorm.Get();
  if (!d) return;
  if (eng::Animator* a = d->anim.Get()) {
    a->setEnabled(true);
    a->Play(Dorm::kUnlockState);
  } else {
    d->Reveal();
  }
  if (!GuideFinished() && GuideStep() == kGuideStep) SetGuideStep(kGuideStep + 1);
  d->StartCloth();
  CompleteCommon(DormCounter(d->idx));
}

}  // namespace GGame
