/*
 * Moves waiting newcomers onto free changing spots once the dorm's flag is set, and keeps the
 * dorm's parts hidden until then. While locked, Update repeats Init each frame, which refreshes
 * the marker and the guard count. Once unlocked, Init shows the parts and starts the Cloths
 * routine, which takes at most one person per frame from the enter zone and passes it to WalkIn.
 * The scene hierarchy is the shared state: a person parented to a spot is what marks that spot as
 * taken.
 */
#include "game/crowd/Dorm.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "game/core/Hiring.h"
#include "game/core/Progression.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void Dorm::Start() {
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  Init();
  setUp_ = true;
}

// setUp_ holds back an enable that comes before Start, whose own Init starts the routine.
void Dorm::OnEnable() {
  // Showing the island again restarts the change of clothes its deactivation stopped.
  if (setUp_ && Unlocked()) StartCloth();
}

bool Dorm::Prerequisite() const { return OpeningOffered(OpeningKind::Dorm, idx); }

// Reading the flag also refreshes the locked marker, which shows only while the flag is unset and
// the prerequisite holds. Unlocked goes through here, so each query updates the marker; a null
// flag leaves it as it was.
BoolAttrValue* Dorm::GetBool() {
  BoolAttrValue* flag = OpeningFlag(OpeningKind::Dorm, idx);
  if (!flag) return nullptr;
  SetShown(Unlock, !flag->Value() && Prerequisite());
  return flag;
}

bool Dorm::Unlocked() {
  const BoolAttrValue* flag = GetBool();
  return flag && flag->Value();
}

void Dorm::Init() {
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
  if (eng::render::TextMesh* label = Num.Get()) label->text = std::to_string(NumNeed);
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

void Dorm::Update() {
  if (Unlocked()) return;
  Init();
  // Unlocked has just refreshed the marker, so the guards are not asked for before the
  // prerequisite holds.
  if (!NeedOffered() && Shown(Unlock)) {
    canadd = false;
    hiring_.AddNeeded(HireKind::Guard, NumNeed);
  }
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
    // Without a zone or a free spot this is -1, so nobody leaves the queue before there is a place
    // to go.
    const int last = zone && spot ? zone->GetLastNormalIdx() : -1;
    if (last >= 0) {
      NormalPerson* person = zone->normals[static_cast<size_t>(last)].Get();
      // Taking the spot at once, before the walk, makes GetShape skip it on the next frame.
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
  // The walk has two legs of kWalkSeconds each, to the path point and then to the spot, 2 s in
  // all. Without EnterPath the first leg already ends at the spot.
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
    // The person is a child of the spot, so local zero is the spot itself.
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
