/*
 * Moves a newcomer after the avatar, plays its states and swaps it for a contestant in the end.
 * NormalType selects the state NormalAction plays; joining the avatar changes the type but plays
 * nothing itself. Two animation events drive the change of clothes: the first starts the ring
 * countdown as a routine, the second destroys the person, and that destruction, not the event,
 * leads through OnDestroy to the contestant.
 */
#include "game/crowd/NormalPerson.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/core/PlayerController.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/ProgressRing.h"

namespace GGame {

namespace {
// The lag of a collected person behind its marker: a fresh interpolation factor every frame.
constexpr float kMinLag = 0.02f;
constexpr float kMaxLag = 0.5f;
}  // namespace

void NormalPerson::NormalAction() {
  switch (NormalType) {
    case NormalType::Wait: NormalWait(); break;
    case NormalType::Move: NormalMove(); break;
    case NormalType::ChangeClothes: NormalDress(); break;
    case NormalType::Born: break;
  }
}

void NormalPerson::NormalWait() { PlayState(personstate::kSadIdle); }
void NormalPerson::NormalMove() { PlayState(personstate::kSadWalk); }
void NormalPerson::NormalDress() { PlayState(personstate::kDressing); }
void NormalPerson::NormalBorn() { PlayState(personstate::kSadWalk); }

eng::Routine NormalPerson::DressCloth() {
  float angle = kRingStartAngle;
  // The angle runs 360, 351, ... 9, 0. It is tested after the step, so 0 is still drawn and -9
  // ends the loop.
  do {
    for (auto& ring : circleSprites) {
      if (ProgressRing* r = ring.Get()) {
        r->testCircleAngle = angle;
        r->CreatCir();
      }
    }
    angle -= kRingStep;
    co_await eng::Wait(kRingPause);
  } while (angle >= 0);
}

void NormalPerson::DressOver() { eng::Destroy(gameObject()); }

bool NormalPerson::HandleAnimationEvent(std::string_view handler) {
  if (handler == kDressClothEvent) {
    StartRoutine(DressCloth());
    return true;
  }
  if (handler == kDressOverEvent) {
    DressOver();
    return true;
  }
  return false;
}

void NormalPerson::OnJoinAvatar(PlayerController& avatar) {
  player = &avatar;
  NormalType = NormalType::Move;
}

void NormalPerson::Update() {
  if (!CanFollow || !target) return;
  if (const PlayerController* avatar = player.Get()) FaceAlong(avatar->transform().forward());
  // Each frame closes 2% to 50% of the remaining gap: at 0.5 a gap of 1.0 shrinks to 0.5. The
  // person never overshoots its marker.
  const float k = std::clamp(eng::Random::Range(kMinLag, kMaxLag), 0.0f, 1.0f);
  const glm::vec3 from = transform().position();
  transform().setPosition(from + (target->position() - from) * k);
}

void NormalPerson::OnDestroy() {
  // OnAvatarClear turns `can` off, so a person cleared with the avatar leaves no contestant.
  if (can) SpawnContestant();
}

void NormalPerson::SpawnContestant() {
  eng::Transform* spot = transform().parent();
  // A spot that goes with the person (a scene unload, an island torn down) takes no contestant.
  if (!gamePerson || (spot && spot->gameObject().IsDestroying())) return;
  eng::GameObject* copy = gamePerson(spot);
  if (!copy) return;
  copy->transform().setPosition(transform().position());
  copy->transform().setRotation(transform().rotation());
  // Init comes last, when the copy already has the person's position and rotation.
  if (GamePerson* contestant = copy->GetComponent<GamePerson>()) contestant->Init();
}

}  // namespace GGame
