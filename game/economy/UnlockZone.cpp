/*
 * Supplies what a guard unlock needs for a dorm: the fields it works on, its tutorial gate and the
 * effects of completion.
 */
#include "game/economy/UnlockZone.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

GuardUnlock::Building UnlockZone::Target() {
  Dorm* d = dorm.Get();
  if (!d) return {};
  return {&d->NumNeed, d->Num.Get(), d->Unlock.Get(), d->GetBool(), d->idx};
}

bool UnlockZone::GuideAllowsContact() const { return tutorial_.Allows(kGuideStep); }

void UnlockZone::Complete() {
  Dorm* d = dorm.Get();
  if (!d) return;
  // A dorm without an animator is shown through Reveal instead of the unlock state; both paths
  // then go on to the tutorial step, the cloth and CompleteCommon.
  if (eng::Animator* a = d->anim.Get()) {
    a->setEnabled(true);
    a->Play(Dorm::kUnlockState);
  } else {
    d->Reveal();
  }
  tutorial_.Advance(kGuideStep, TutorialStep::DeliverPeople);
  d->StartCloth();
  CompleteCommon(Rules().Opening(OpeningKind::Dorm, d->idx));
}

}  // namespace GGame
