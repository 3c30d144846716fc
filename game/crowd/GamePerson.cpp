#include "game/crowd/GamePerson.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GamePlay.h"
#include "game/crowd/Bullet.h"
#include "game/crowd/CashRoom.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

namespace {
constexpr float kExitWalkSeconds = 1.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpPause = 1.0f;
constexpr float kDalgonaMinWait = 1.0f;
constexpr float kDalgonaMaxWait = 3.0f;
constexpr float kRemoveDelay = 1.0f;
constexpr const char* kHeadName = "head";
}  // namespace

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

// --- phases

void GamePerson::OnEnable() { Resume(); }

void GamePerson::Begin(Phase phase) {
  phase_ = phase;
  Resume();
}

void GamePerson::Resume() {
  switch (phase_) {
    case Phase::None: break;
    case Phase::Dressing: StartRoutine(kStartGamePersonRoutine, StartGamePerson()); break;
    case Phase::Seated: StartRoutine(DalgonaDeath()); break;
    case Phase::Crossing: temp = StartRoutine(MoveNextGlass(glassRow1_, glassRow2_, bridge_)); break;
    case Phase::Falling: StartRoutine(Luo(bridge_)); break;
    case Phase::Leaving: StartRoutine(DesSelf()); break;
  }
}

void GamePerson::PayOnce(CashRoom* room) {
  if (Das) return;
  Das = true;
  if (room) room->CeatCash();
}

// --- leaving the dorm

void GamePerson::Init() {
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
      arrived->Act(GamePersonType::Wait);
    });
  });
}

// --- red-light steps

void GamePerson::MoveNextStep() {
  Step += 1;
  GameMove();
  glm::vec3 to = transform().localPosition();
  to.z = kStepStartZ - static_cast<float>(Step) * kStepLength;
  eng::Ref<GamePerson> self = this;
  eng::Tweens::LocalMove(transform(), to, kStepSeconds).OnComplete([self] {
    if (GamePerson* me = self.Get()) me->NextStep();
  });
}

void GamePerson::NextStep() {
  if (Step < kFirstDeadlyStep) GameWait();
  else if (Step < kLastStep) RandonDeath();
  else Shoot();
}

void GamePerson::RandonDeath() {
  if (eng::Random::value() > 0.5f) Shoot();
  else GameWait();
}

// --- dalgona

void GamePerson::StartDalgon() {
  GameDalgona();
  Begin(Phase::Seated);
}

eng::Routine GamePerson::DalgonaDeath() {
  co_await eng::Wait(eng::Random::Range(kDalgonaMinWait, kDalgonaMaxWait));
  phase_ = Phase::None;  // the bullet carries it on
  Shoot();
}

// --- the shot

void GamePerson::Shoot() {
  CreatBullet();
  StartRoutine(Death());
}

FirePoint* GamePerson::SpotFirePoint() const {
  const eng::Transform* spot = transform().parent();
  return spot ? spot->gameObject().GetComponent<FirePoint>() : nullptr;
}

void GamePerson::CreatBullet() {
  tra1 = SpotFirePoint();
  const GamePlay* controller = GamePlay::Instance();
  eng::GameObject* bullet = controller && controller->Bullet ? controller->Bullet(nullptr) : nullptr;
  if (Bullet* shot = bullet ? bullet->GetComponent<Bullet>() : nullptr) {
    const FirePoint* fire = tra1.Get();
    const eng::Transform* muzzle = fire ? (fire->point ? fire->point.Get() : &fire->transform()) : nullptr;
    shot->transform().setPosition(muzzle ? muzzle->position() : transform().position());
    shot->gamePerson = this;
    shot->transform().LookAt(transform().position());
  } else {
    // Without a bullet the shot lands at once, so the room still pays and the contestant still goes.
    if (bullet) eng::Destroy(*bullet);
    DesGamSelf();
  }
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  for (eng::Rigidbody* body : gameObject().GetComponentsInChildren<eng::Rigidbody>(true))
    body->isKinematic = body->gameObject().name != kHeadName;  // the head drops
}

eng::Routine GamePerson::Death() {
  transform().SetParent(nullptr, true);
  co_return;
}

void GamePerson::DesGamSelf() {
  if (Das || phase_ == Phase::Leaving) return;  // a second shot changes nothing
  Begin(Phase::Leaving);
}

eng::Routine GamePerson::DesSelf() {
  const FirePoint* fire = tra1 ? tra1.Get() : SpotFirePoint();
  CashRoom* room = fire ? (fire->wooden ? fire->wooden.Get() : fire->dalgona.Get()) : nullptr;
  PayOnce(room);
  co_await eng::Wait(kRemoveDelay);
  eng::Destroy(gameObject());
}

// --- glass bridge

void GamePerson::MoveBridge(std::vector<eng::Ref<eng::Transform>> tr1, std::vector<eng::Ref<eng::Transform>> tr2,
                            CashRoom& bridge) {
  bridgeIdx = 0;
  glassRow1_ = std::move(tr1);
  glassRow2_ = std::move(tr2);
  bridge_ = &bridge;
  Begin(Phase::Crossing);
}

eng::Routine GamePerson::MoveNextGlass(std::vector<eng::Ref<eng::Transform>> tr1,
                                       std::vector<eng::Ref<eng::Transform>> tr2, eng::Ref<CashRoom> bridge) {
  for (;;) {
    const auto& row = eng::Random::value() < 0.5f ? tr1 : tr2;
    GameJump();
    const size_t at = static_cast<size_t>(bridgeIdx);
    const eng::Transform* glass = at < row.size() ? row[at].Get() : nullptr;
    bridgeIdx += 1;
    if (!glass) {
      // A row that ends early has nothing to land on.
      Begin(Phase::Falling);
      co_return;
    }
    eng::Ref<GamePerson> self = this;
    eng::Tweens::Move(transform(), glass->position(), kJumpSeconds).OnComplete([self, bridge] {
      if (GamePerson* me = self.Get()) me->Landing(bridge);
    });
    co_await eng::Wait(kJumpPause);
  }
}

void GamePerson::Landing(eng::Ref<CashRoom> bridge) {
  GameWait();
  if (bridgeIdx <= kLuckyLandings && eng::Random::value() < 0.5f) return;
  bridge_ = bridge;
  Begin(Phase::Falling);
  StopRoutine(temp);
}

eng::Routine GamePerson::Luo(eng::Ref<CashRoom> bridge) {
  while (transform().position().y > 0) {
    transform().Translate(glm::vec3(0, -kFallSpeed * eng::Time::deltaTime(), 0));
    co_await eng::NextFrame();
  }
  PayOnce(bridge.Get());
  co_await eng::Wait(kRemoveDelay);
  eng::Destroy(gameObject());
}

}  // namespace GGame
