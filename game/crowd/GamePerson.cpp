/*
 * Drives a contestant from the changing spot through the dorm's exit queue into a room's round and
 * on to its removal. Init either walks it to a free exit slot or begins the Dressing phase, which
 * polls for one. Work done by routines goes through Begin, which records the phase so that
 * OnEnable can restart it, while walks are tweens and need no phase. A shot detaches the
 * contestant from its spot, so the FirePoint is remembered first for the payout.
 */
#include "game/crowd/GamePerson.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GamePlay.h"
#include "game/crowd/Bullet.h"
#include "game/crowd/CashRoom.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/RoomRound.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

namespace {
constexpr float kExitWalkSeconds = 1.0f;
constexpr float kRemoveDelay = 1.0f;
constexpr const char* kHeadName = "head";
}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// RoomRound, which the header only declares.
GamePerson::GamePerson() = default;
GamePerson::~GamePerson() = default;

void GamePerson::GameAction() {
  switch (GameType) {
    case GamePersonType::Wait: GameWait(); break;
    case GamePersonType::Move: GameMove(); break;
    case GamePersonType::ChangeClothes: GameDress(); break;
    case GamePersonType::Wooden: break;
  }
}

void GamePerson::Act(GamePersonType type) {
  GameType = type;
  GameAction();
}

void GamePerson::GameWait() { PlayState(personstate::kSadIdle); }
void GamePerson::GameMove() { PlayState(personstate::kSadWalk); }
void GamePerson::GameDress() { PlayState(personstate::kDressing); }
void GamePerson::GameClimb() { PlayState(personstate::kClimb); }
void GamePerson::GameJump() { PlayState(personstate::kJump); }
void GamePerson::GameDalgona() { PlayState(personstate::kSitting); }
void GamePerson::NormalBorn() { PlayState(personstate::kSadWalk); }

void GamePerson::Update() { FollowExactly(GameAvatar()); }

void GamePerson::OnJoinAvatar(PlayerController& /*avatar*/) { GameType = GamePersonType::Move; }

// --- phases

void GamePerson::OnEnable() { Resume(); }

// The phase is stored before the routine starts, so it is still known to OnEnable if the island is
// hidden now.
void GamePerson::Begin(Phase phase) {
  phase_ = phase;
  Resume();
}

void GamePerson::Resume() {
  switch (phase_) {
    case Phase::None: break;
    case Phase::Dressing: StartRoutine(kStartGamePersonRoutine, StartGamePerson()); break;
    case Phase::Playing: round_->Resume(*this); break;
    case Phase::Leaving: StartRoutine(DestroySelf()); break;
  }
}

// Das is set even when there is no room, and before the payment, so a Leaving phase that restarts
// cannot pay twice.
void GamePerson::PayOnce(CashRoom* room) {
  if (PaidOut()) return;
  Das = true;
  if (room) room->PayVips();
}

// --- leaving the dorm

void GamePerson::Init() {
  // The dorm is found through the parents, so this must run while the contestant still stands on
  // its changing spot; MoveExitZone later moves it under the exit zone.
  dorm = gameObject().GetComponentInParent<Dorm>();
  const Dorm* home = dorm.Get();
  const DormExitZone* exit = home ? home->exitZone.Get() : nullptr;
  if (!exit) return;
  if (const int slot = exit->GetGameIdx(); slot >= 0) MoveExitZone(slot);
  else Begin(Phase::Dressing);
}

eng::Routine GamePerson::StartGamePerson() {
  Act(GamePersonType::ChangeClothes);
  for (;;) {
    co_await eng::NextFrame();
    const Dorm* home = dorm.Get();
    const DormExitZone* exit = home ? home->exitZone.Get() : nullptr;
    if (!exit) co_return;
    if (const int slot = exit->GetGameIdx(); slot >= 0) {
      // Cleared before the walk, otherwise showing the island again would restart Dressing and
      // reserve a second slot.
      phase_ = Phase::None;
      MoveExitZone(slot);
      co_return;
    }
  }
}

void GamePerson::MoveExitZone(int idx) {
  Dorm* home = dorm.Get();
  DormExitZone* exit = home ? home->exitZone.Get() : nullptr;
  if (!exit || idx < 0 || idx >= static_cast<int>(exit->Games.size())) return;
  const eng::Transform* path = home->ExitPath.Get();
  const glm::vec3 pathPoint = path ? path->position() : transform().position();
  transform().LookAt(pathPoint);
  Act(GamePersonType::Move);
  // Reserved before the two tweens start, so no other contestant picks this slot during the 2 s
  // walk; the count then refreshes the zone's warning.
  exit->Games.Reserve(idx, *this);
  exit->GetGamesNum();
  transform().SetParent(&exit->transform(), true);
  const glm::vec3 slot = exit->locations.at(static_cast<size_t>(idx));
  eng::Ref<GamePerson> self = this;
  eng::Tweens::Move(transform(), pathPoint, kExitWalkSeconds).OnComplete([self, slot] {
    GamePerson* me = self.Get();
    if (!me) return;
    eng::Tweens::LocalMove(me->transform(), slot, kExitWalkSeconds).OnComplete([self] {
      GamePerson* arrived = self.Get();
      if (!arrived) return;
      arrived->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
      // Only now does WaitsInPlace become true, which lets the zone hand it on.
      arrived->Act(GamePersonType::Wait);
    });
  });
}

// --- rounds

void GamePerson::Play(std::unique_ptr<RoomRound> round) {
  // The round must be in place before Begin, because Resume dereferences it in the Playing phase.
  round_ = std::move(round);
  Begin(Phase::Playing);
}

void GamePerson::MoveNextStep() {
  if (round_) round_->Advance(*this);
}

// --- the shot

void GamePerson::Shoot() {
  // The order matters: FireBullet finds the FirePoint through the parent, and Death removes that
  // parent.
  FireBullet();
  Death();
}

FirePoint* GamePerson::SpotFirePoint() const {
  const eng::Transform* spot = transform().parent();
  return spot ? spot->gameObject().GetComponent<FirePoint>() : nullptr;
}

void GamePerson::FireBullet() {
  tra1 = SpotFirePoint();
  const GamePlay* controller = GamePlay::Instance();
  eng::GameObject* bullet = controller && controller->Bullet ? controller->Bullet(nullptr) : nullptr;
  if (Bullet* shot = bullet ? bullet->GetComponent<Bullet>() : nullptr) {
    const FirePoint* fire = tra1.Get();
    // The shot starts from the seat's point, else from the seat itself, else from the contestant's
    // own position.
    const eng::Transform* muzzle = fire ? (fire->point ? fire->point.Get() : &fire->transform()) : nullptr;
    shot->transform().setPosition(muzzle ? muzzle->position() : transform().position());
    shot->gamePerson = this;
    shot->transform().LookAt(transform().position());
  } else {
    // Without a bullet the shot lands at once, so the room still pays and the contestant still goes.
    if (bullet) eng::Destroy(*bullet);
    DesGamSelf();
  }
  // The animator stops first so that it does not keep posing the body while physics moves the
  // head.
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  for (eng::Rigidbody* body : gameObject().GetComponentsInChildren<eng::Rigidbody>(true))
    body->isKinematic = body->gameObject().name != kHeadName;  // the head drops
}

// Not a routine: a shot while the island is hidden (a step tween ending then) must leave the spot all the same.
void GamePerson::Death() { transform().SetParent(nullptr, true); }

void GamePerson::DesGamSelf() {
  // Both tests are needed: with the island hidden the phase is already Leaving while the payout
  // has not yet run.
  if (PaidOut() || phase_ == Phase::Leaving) return;  // a second shot changes nothing
  Begin(Phase::Leaving);
}

eng::Routine GamePerson::DestroySelf() {
  // A shot contestant has left its spot, so the remembered FirePoint is used; one that was not
  // shot looks at its current parent.
  const FirePoint* fire = tra1 ? tra1.Get() : SpotFirePoint();
  CashRoom* room = fire ? fire->room.Get() : nullptr;
  PayOnce(room);
  co_await eng::Wait(kRemoveDelay);
  eng::Destroy(gameObject());
}

}  // namespace GGame
