#include "game/crowd/DormEnterZone.h"

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/core/TutorialStep.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/PlayerController.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void DormEnterZone::Awake() { AddLocations(); }

void DormEnterZone::AddLocations() {
  locations.clear();
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.06f, 0, -0.02f);
  normals.assign(kSlotCount, {});
  GetNormalssNum();
}

int DormEnterZone::GetNormalssNum() {
  int n = 0;
  for (const auto& p : normals)
    if (p) ++n;
  const int slots = static_cast<int>(normals.size());
  if (eng::render::TextMesh* label = Text.Get()) {
    label->text = std::to_string(n) + "/" + std::to_string(slots);
    label->color = n < slots ? (colors.empty() ? glm::vec4(1.0f) : colors[0]) : kFullColor;
  }
  return n;
}

int DormEnterZone::GetNormalIdx() const {
  for (size_t i = 0; i < normals.size(); ++i)
    if (!normals[i]) return static_cast<int>(i);
  return -1;
}

int DormEnterZone::GetLastNormalIdx() const {
  for (int i = static_cast<int>(normals.size()) - 1; i >= 0; --i)
    if (const NormalPerson* p = normals[static_cast<size_t>(i)].Get(); p && p->NormalType == NormalType::Wait) return i;
  return -1;
}

void DormEnterZone::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* avatar = AvatarOf(other)) StartRoutine(kPlayerRoutine, PlayerNoraml(avatar));
}

void DormEnterZone::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) StopRoutine(kPlayerRoutine);
}

eng::Routine DormEnterZone::PlayerNoraml(eng::Ref<PlayerController> avatar) {
  for (;;) {
    PlayerController* giver = avatar.Get();
    const int a = giver ? giver->GetLastNormalPerSonIdx() : -1;
    const int b = GetNormalIdx();
    if (a >= 0 && b >= 0) TakeFrom(*giver, a, b);
    co_await eng::Wait(kStepSeconds);
  }
}

void DormEnterZone::TakeFrom(PlayerController& avatar, int a, int slot) {
  auto* person = dynamic_cast<NormalPerson*>(avatar.TakeAway(avatar.NormalPersons[static_cast<size_t>(a)]));
  if (!person) return;
  person->transform().SetParent(&transform(), true);
  normals[static_cast<size_t>(slot)] = person;
  GetNormalssNum();
  person->NormalType = NormalType::Move;
  person->NormalAction();
  if (!GuideFinished() && GuideStep() == TutorialStep::DeliverPeople && avatar.GetLastNormalPerSonIdx() < 0)
    SetGuideStep(TutorialStep::TakeContestants);
  const glm::vec3 to = locations[static_cast<size_t>(slot)];
  eng::Tweens::Kill(person->transform());
  eng::Ref<NormalPerson> ref = person;
  eng::Tweens::LocalMove(person->transform(), to, kStepSeconds).OnComplete([ref, to] {
    NormalPerson* p = ref.Get();
    if (!p) return;
    p->transform().LookAt(p->transform().position() + glm::vec3(0, 0, -1));
    p->transform().setLocalPosition(to);
    p->NormalType = NormalType::Wait;
    p->NormalAction();
  });
}

}  // namespace GGame
