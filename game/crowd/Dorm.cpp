#include "game/crowd/Dorm.h"

#include "engine/anim/Animator.h"
#include "engine/core/TweenManager.h"
#include "game/core/Progression.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void Dorm::Start() {
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  look_.Follow({.marker = Unlock, .needLabel = Num}, IslandOpenings::FlagsOf(KindOfOpening(), idx),
               IslandOpenings::IslandOf(KindOfOpening(), idx), NumNeed, false, [this] {
                 return LockedLook::State{.open = Unlocked(),
                                          .offered = IslandOpenings::IsOffered(KindOfOpening(), idx)};
               });
  Init();
  setUp_ = true;
}

void Dorm::OnEnable() {
  // Showing the island again restarts the change of clothes its deactivation stopped.
  if (!setUp_) return;
  look_.Refresh();
  if (Unlocked()) StartCloth();
}

void Dorm::OnDestroy() { look_.StopFollowing(); }

BoolAttrValue* Dorm::GetBool() const { return OpeningFlag(OpeningKind::Dorm, idx); }

bool Dorm::Unlocked() const {
  const BoolAttrValue* flag = GetBool();
  return flag && flag->Value();
}

bool Dorm::IsOpen() const {
  const BoolAttrValue* flag = GetBool();
  return !flag || flag->Value();
}

void Dorm::Init() {
  look_.Refresh();
  if (Unlocked()) {
    if (eng::Animator* a = anim.Get()) a->setEnabled(false);
    Reveal();
    StartCloth();
    return;
  }
  if (DormEnterZone* zone = enterZone.Get()) SetShown(&zone->gameObject(), false);
  if (DormExitZone* zone = exitZone.Get()) SetShown(&zone->gameObject(), false);
  SetShown(Charact, false);
  SetShown(DormSelf, false);
}

void Dorm::Reveal() {
  if (DormEnterZone* zone = enterZone.Get()) SetShown(&zone->gameObject(), true);
  if (DormExitZone* zone = exitZone.Get()) SetShown(&zone->gameObject(), true);
  SetShown(Charact, true);
  SetShown(DormSelf, true);
}

bool Dorm::HandleAnimationEvent(std::string_view handler) {
  if (handler != kRevealEvent) return false;
  Reveal();
  return true;
}

void Dorm::ShowOpened() {
  if (eng::Animator* a = anim.Get()) {
    a->setEnabled(true);
    a->Play(kUnlockState);
  } else {
    Reveal();
  }
  StartCloth();
}

void Dorm::StartCloth() {
  if (!IsRoutineRunning(kClothsRoutine)) StartRoutine(kClothsRoutine, Cloths());
}

eng::Transform* Dorm::GetShape() const {
  for (const auto& spot : Shapes)
    if (eng::Transform* s = spot.Get(); s && s->childCount() == 0) return s;
  return nullptr;
}

void Dorm::PlayMove(NormalPerson& person) { person.KeepWalking(personstate::kSadWalk); }

eng::Routine Dorm::Cloths() {
  for (;;) {
    DormEnterZone* zone = enterZone.Get();
    eng::Transform* spot = GetShape();
    const int last = zone && spot ? zone->GetLastNormalIdx() : -1;
    if (last >= 0) {
      NormalPerson* person = zone->normals[static_cast<size_t>(last)].Get();
      person->transform().SetParent(spot, true);
      person->CanFollow = false;
      zone->normals.HandOver(last);
      zone->GetNormalssNum();
      WalkIn(*person, *spot);
    }
    co_await eng::NextFrame();
  }
}

void Dorm::WalkIn(NormalPerson& person, eng::Transform& spot) {
  person.NormalType = NormalType::Move;
  person.NormalAction();
  const glm::vec3 path = EnterPath ? EnterPath->position() : spot.position();
  person.transform().LookAt(path);
  eng::Tweens::Kill(person.transform());
  eng::Ref<Dorm> self = this;
  eng::Ref<NormalPerson> ref = &person;
  eng::Ref<eng::Transform> target = &spot;
  auto walking = [self, ref] {
    if (self && ref) self->PlayMove(*ref);
  };
  eng::Tweens::Move(person.transform(), path, kWalkSeconds).OnUpdate(walking).OnComplete([ref, target, walking] {
    NormalPerson* p = ref.Get();
    if (!p || !target) return;
    p->transform().LookAt(target->position());
    eng::Tweens::LocalMove(p->transform(), glm::vec3(0.0f), kWalkSeconds).OnUpdate(walking).OnComplete([ref] {
      NormalPerson* seated = ref.Get();
      if (!seated) return;
      seated->CanFollow = false;
      seated->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
      seated->NormalType = NormalType::ChangeClothes;
      seated->NormalAction();
    });
  });
}

}  // namespace GGame
