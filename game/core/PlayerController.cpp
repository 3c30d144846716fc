/*
 * Walks the avatar and keeps its crowd in formation. A seated follower is held twice, in perSons
 * by its place and in one of three lists by its kind, with playpersonIdx recording the place; Seat
 * sets this up, and TakeAway or Clear undoes it. Near followers stay children of the avatar and
 * move with it, while far ones are handed to the island and given marker objects on the avatar as
 * targets. Input code sets speed and direction, and Update applies them each frame.
 */
#include "game/core/PlayerController.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Hiring.h"
#include "game/core/Tutorial.h"

namespace GGame {
namespace {

constexpr float kRowStep = 0.015f;
constexpr float kColumnStep = 0.02f;
constexpr int kFarColumns = 5;
// Directions shorter than this leave the avatar standing.
constexpr float kStandStill = 0.00001f;
// MoveSpeed is in units per 60 seconds, so 450 walks 7.5 units per second at any frame rate.
constexpr float kSpeedUnitsPerSecond = 1.0f / 60.0f;

// First free slot, or -1 when the list is full; a slot freed in the middle is filled before the
// tail.
template <size_t N>
int LowestEmpty(const std::array<eng::Ref<Follower>, N>& list) {
  for (size_t i = 0; i < N; ++i)
    if (!list[i]) return static_cast<int>(i);
  return -1;
}

template <size_t N>
int HighestOccupied(const std::array<eng::Ref<Follower>, N>& list) {
  for (size_t i = N; i-- > 0;)
    if (list[i]) return static_cast<int>(i);
  return -1;
}

template <size_t N>
void ForEachFollower(const std::array<eng::Ref<Follower>, N>& list, const std::function<void(Follower&)>& fn) {
  for (const auto& entry : list)
    if (Follower* f = entry.Get()) fn(*f);
}

}  // namespace

// Where a place stands behind the avatar, in the avatar's local space. Places 0 to 2 form the
// first row at x -0.02, 0 and 0.02, the rest of the near places a second row, and after them come
// rows of five. The seventh far place has row 1 and column 1, so it stands at x -0.02, z -0.06.
glm::vec3 PlayerController::PlaceOffset(int place) {
  if (place < 3) return {-0.02f + kColumnStep * static_cast<float>(place), 0.0f, -kRowStep};
  if (place < kNearPlaceCount) return {-0.03f + kColumnStep * static_cast<float>(place - 3), 0.0f, -2 * kRowStep};
  const int row = (place - kNearPlaceCount) / kFarColumns;
  const int column = (place - kNearPlaceCount) % kFarColumns;
  return {-0.04f + kColumnStep * static_cast<float>(column), 0.0f, -3 * kRowStep - kRowStep * static_cast<float>(row)};
}

void PlayerController::Awake() {
  if (!anim) anim = gameObject().GetComponentInChildren<eng::Animator>(true);
  if (!rigi) rigi = gameObject().GetComponent<eng::Rigidbody>();
}

void PlayerController::Start() {
  PlayAnim(kIdleState);
  BuildFormation();
}

// Must run before anyone joins, since WalkInto and AddHiredUnit read poss and SettleFar reads
// emptys. Markers are made for far places only, so marker m belongs to place m + kNearPlaceCount.
void PlayerController::BuildFormation() {
  for (int place = 0; place < kPlaceCount; ++place) poss[place] = PlaceOffset(place);
  for (int m = 0; m < kMarkerCount; ++m) {
    eng::GameObject* marker = Empty ? Empty(&transform()) : eng::CreateGameObject("Empty", &transform());
    if (!marker) continue;
    marker->transform().SetParent(&transform(), false);
    marker->transform().setLocalPosition(poss[m + kNearPlaceCount]);
    emptys[m] = &marker->transform();
  }
}

void PlayerController::Update() { Walk(); }

void PlayerController::Walk() {
  const glm::vec3 flat{playerMoveDir.x, 0.0f, playerMoveDir.z};
  if (glm::length2(flat) > kStandStill * kStandStill) transform().LookAt(transform().position() + flat);
  const float length = glm::length(playerMoveDir);
  // Only the direction of playerMoveDir counts; its length is divided out, so a long drag vector
  // adds no speed. At MoveSpeed 450 and a steerShare of 0.5, with no upgrade effect, this gives
  // 3.75 units per second.
  const glm::vec3 velocity = length <= kStandStill
                                 ? glm::vec3(0.0f)
                                 : playerMoveDir / length *
                                       upgrades_.Scaled(UpgradeKind::WalkSpeed, islandIndex_, MoveSpeed) * steerShare *
                                       kSpeedUnitsPerSecond;
  Move(velocity);
  TraceWalking(glm::length2(velocity) > 0.0f);
}

void PlayerController::TraceWalking(bool walking) {
  if (walking == walking_) return;
  walking_ = walking;
  if (!traceWalks) return;
  const glm::vec3 at = transform().position();
  eng::Trace::Event(kWalkEvent, {{"moving", walking}, {"x", at.x}, {"z", at.z}});
}

// The body keeps its own vertical speed (falls); the plane velocity is the walk.
void PlayerController::Move(glm::vec3 velocity) {
  if (eng::Rigidbody* body = rigi.Get()) {
    body->velocity = {velocity.x, body->velocity.y, velocity.z};
    return;
  }
  transform().Translate(velocity * eng::Time::deltaTime());
}

// --- followers

bool PlayerController::Seat(Follower& follower, int place, eng::Ref<Follower>& kindSlot) {
  // The caller has checked that both slots are free. perSons and playpersonIdx must agree, because
  // WalkInto's completion and TakeAway rely on it; the result says whether the place is a near
  // one.
  follower.transform().SetParent(&transform(), true);
  follower.OnJoinAvatar(*this);
  follower.playpersonIdx = place;
  perSons[place] = &follower;
  kindSlot = &follower;
  return place < kNearPlaceCount;
}

void PlayerController::SettleNear(Follower& follower) {
  eng::Tweens::LocalRotate(follower.transform(), glm::vec3(0.0f), kTurnSeconds);
}

void PlayerController::SettleFar(Follower& follower, int place) {
  // Off the avatar, so the follower no longer moves rigidly with it. Without an island it stays a
  // child of the avatar.
  if (Island) follower.transform().SetParent(Island.Get(), true);
  follower.target = emptys[place - kNearPlaceCount];
  KeepPace(follower);
}

// Steering only tells the followers it had when it began (or, for a finger, when it moves), so one that settles
// in while the avatar walks takes up the walk itself.
void PlayerController::KeepPace(Follower& follower) {
  // MoveSpeed also serves as the sign of walking: the stick sets it to zero when it stops.
  if (MoveSpeed <= 0) {
    follower.PlayState(follower.IdleState());
    return;
  }
  follower.CanFollow = true;
  follower.PlayState(follower.WalkState());
}

// A near follower turns to face forward only once it stands in its place, not while it walks there.
void PlayerController::WalkInto(Follower& follower, int place) {
  follower.PlayState(follower.WalkState());
  const bool near = place < kNearPlaceCount;
  eng::Ref<Follower> ref = &follower;
  eng::Ref<PlayerController> self = this;
  // The goal is local to the avatar, so even a far follower stays its child until it arrives;
  // SettleFar detaches it only then.
  eng::Tweens::LocalMove(follower.transform(), poss[place], kJoinSeconds).OnComplete([ref, self, place, near] {
    // A zone may have taken the follower while it was still walking in.
    Follower* f = ref.Get();
    // TakeAway leaves playpersonIdx at -1, and another follower may hold the place by now; in both
    // cases this completion is out of date.
    if (!f || !self || f->playpersonIdx != place || self->perSons[place] != f) return;
    if (near) {
      self->KeepPace(*f);
      self->SettleNear(*f);
    } else {
      self->SettleFar(*f, place);
    }
  });
}

bool PlayerController::AddNormalPerson(Follower& normal) {
  const int place = GetPerSonIdx();
  const int k = GetNormalPerSonIdx();
  if (place < 0 || k < 0) return false;
  const bool near = Seat(normal, place, NormalPersons[k]);
  WalkInto(normal, place);
  // k is 1 when slot 0 is already taken, so at least two of this kind are now held. The guard row
  // opens at any unfinished step, but First is used up only at TakePeople.
  if (near && k == 1 && First && !tutorial_.Finished()) {
    hiring_.OpenRow(HireKind::Guard);
    if (tutorial_.Step() == TutorialStep::TakePeople) {
      First = false;
      tutorial_.Advance(TutorialStep::TakePeople, TutorialStep::HireGuards);
    }
  }
  return true;
}

bool PlayerController::AddGamePerson(Follower& gamer) {
  const int place = GetPerSonIdx();
  const int k = GetGamePerSonIdx();
  if (place < 0 || k < 0) return false;
  const bool near = Seat(gamer, place, gamePerson[k]);
  WalkInto(gamer, place);
  if (near && k == 1 && First1 && !tutorial_.Finished() && tutorial_.Step() == TutorialStep::TakeContestants) {
    First1 = false;
    hiring_.OpenRow(HireKind::Guard);
    tutorial_.Advance(TutorialStep::TakeContestants, TutorialStep::HireMoreGuards);
  }
  return true;
}

void PlayerController::AddHiredUnit(Follower& gamer) {
  const int place = GetPerSonIdx();
  const int k = GetRecuPerSonIdx();
  if (place < 0 || k < 0) return;
  const bool near = Seat(gamer, place, recruiters[k]);
  // Set in place at once, with no walk in, so it can settle straight away.
  gamer.transform().setLocalPosition(poss[place]);
  if (near) {
    KeepPace(gamer);
    SettleNear(gamer);
  } else {
    SettleFar(gamer, place);
  }
}

int PlayerController::Carried() const {
  return static_cast<int>(std::count_if(perSons.begin(), perSons.end(), [](const auto& f) { return bool(f); }));
}

// The limit is on how many are carried, not on the place number: with a limit of 5 and places 0,
// 1, 3 and 4 taken, the result is 2.
int PlayerController::GetPerSonIdx() const { return Carried() >= carryLimit ? -1 : LowestEmpty(perSons); }
int PlayerController::GetNormalPerSonIdx() const { return LowestEmpty(NormalPersons); }
int PlayerController::GetGamePerSonIdx() const { return LowestEmpty(gamePerson); }
int PlayerController::GetRecuPerSonIdx() const { return LowestEmpty(recruiters); }
int PlayerController::GetLastNormalPerSonIdx() const { return HighestOccupied(NormalPersons); }
int PlayerController::GetLastGamePerSonIdx() const { return HighestOccupied(gamePerson); }

// Searches upwards, so the lowest matching slot is returned, or -1 when none matches.
int PlayerController::GetLastrecruitersIdx(bool Recru) const {
  for (size_t i = 0; i < recruiters.size(); ++i)
    if (const Follower* unit = recruiters[i].Get(); unit && unit->IsRecruit() == Recru) return static_cast<int>(i);
  return -1;
}

void PlayerController::MovePerson() {
  auto walk = [](Follower& f) {
    f.CanFollow = true;
    // The stick calls this on every steering drag event, so a walk clip already playing is left
    // alone.
    if (f.CurrentClip() != f.WalkState()) f.PlayState(f.WalkState());
  };
  ForEachFollower(NormalPersons, walk);
  ForEachFollower(gamePerson, walk);
  ForEachFollower(recruiters, walk);
}

void PlayerController::StopMovePerson() {
  auto stand = [](Follower& f) {
    f.CanFollow = false;
    f.PlayState(f.IdleState());
  };
  ForEachFollower(NormalPersons, stand);
  ForEachFollower(gamePerson, stand);
  ForEachFollower(recruiters, stand);
}

// Frees both the kind slot and the place, but destroys nothing and leaves the parent alone; the
// caller takes over the follower.
Follower* PlayerController::TakeAway(eng::Ref<Follower>& entry) {
  Follower* follower = entry.Get();
  entry = nullptr;
  if (!follower) return nullptr;
  if (follower->playpersonIdx >= 0 && follower->playpersonIdx < kPlaceCount)
    perSons[static_cast<size_t>(follower->playpersonIdx)] = nullptr;
  follower->playpersonIdx = -1;
  follower->target = nullptr;
  follower->CanFollow = false;
  return follower;
}

void PlayerController::Clear(int IDXIS) {
  islandIndex_ = IDXIS;
  Island = islands_.IslandAt(IDXIS);
  // A seated follower sits in a kind list and in perSons; gathering each one once keeps
  // OnAvatarClear and Destroy from running twice on it.
  std::vector<Follower*> all;
  auto collect = [&all](Follower& f) {
    if (std::find(all.begin(), all.end(), &f) == all.end()) all.push_back(&f);
  };
  ForEachFollower(NormalPersons, collect);
  ForEachFollower(gamePerson, collect);
  ForEachFollower(recruiters, collect);
  ForEachFollower(perSons, collect);
  for (Follower* f : all) {
    f->OnAvatarClear();
    f->playpersonIdx = -1;
    eng::Destroy(f->gameObject());
  }
  perSons.fill({});
  NormalPersons.fill({});
  gamePerson.fill({});
  recruiters.fill({});
}

void PlayerController::PlayAnim(std::string_view state) {
  if (eng::Animator* animator = anim.Get()) animator->Play(state);
}

std::string PlayerController::AnimState() const {
  const eng::Animator* animator = anim.Get();
  return animator ? std::string(animator->currentStateName()) : std::string();
}

}  // namespace GGame
