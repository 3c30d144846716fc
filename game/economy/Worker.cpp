/*
 * Walks a hired worker by choosing a target zone at intervals and steering towards it every frame
 * in between. Start collects the island's zones and subscribes to the carrier's banked cash, which
 * goes on to the model; Update then runs Rethink, which stores a choice in target_, and Steer,
 * which turns it into a direction and speed on the carrier. Nothing here hands people or cash
 * over: the choices only read what the zones hold and what the carriers have in tow. Without a
 * carrier, Start stops early and Update does nothing.
 */
#include "game/economy/Worker.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PlayerController.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/IslandWorkers.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ZoneContact.h"
#include "game/rooms/WoodenRoomEnter.h"

namespace GGame {
namespace {

// PlayerController::MoveSpeed is in units per 60 seconds.
constexpr float kMoveSpeedPerUnit = 60.0f;

glm::vec2 Plane(glm::vec3 v) { return {v.x, v.z}; }

template <class T>
std::vector<eng::Ref<T>> Held(eng::Transform& root) {
  std::vector<eng::Ref<T>> held;
  for (T* zone : root.gameObject().GetComponentsInChildren<T>(true)) held.emplace_back(zone);
  return held;
}

template <class T>
bool Shows(const T& zone) {
  return zone.gameObject().activeInHierarchy();
}
// Chosen over the template for a BusStop, so a locked stop or one whose zone is hidden is left out
// of the searches.
bool Shows(const BusStop& stop) { return stop.gameObject().activeInHierarchy() && stop.Unlocked() && Shown(stop.Zone); }

/// The nearest shown zone that passes `fits`, or null.
template <class T, class Fits>
eng::Transform* Nearest(const std::vector<eng::Ref<T>>& zones, glm::vec3 from, Fits fits) {
  eng::Transform* best = nullptr;
  float bestDistance = 0;
  for (const eng::Ref<T>& ref : zones) {
    T* zone = ref.Get();
    if (!zone || !Shows(*zone) || !fits(*zone)) continue;
    // Squared ground distance is enough for comparing and ignores height; the strict test below
    // keeps the first of two equally near zones.
    const float d = glm::distance2(Plane(zone->transform().position()), Plane(from));
    if (!best || d < bestDistance) best = &zone->transform(), bestDistance = d;
  }
  return best;
}

/// The sum of `count` over the shown zones.
template <class T, class Count>
int Sum(const std::vector<eng::Ref<T>>& zones, Count count) {
  int sum = 0;
  for (const eng::Ref<T>& ref : zones)
    if (const T* zone = ref.Get(); zone && Shows(*zone)) sum += count(*zone);
  return sum;
}

template <size_t N>
int Followers(const std::array<eng::Ref<Follower>, N>& list) {
  int n = 0;
  for (const auto& entry : list) n += bool(entry);
  return n;
}

}  // namespace

void Worker::Start() {
  if (!carrier) carrier = gameObject().GetComponent<PlayerController>();
  PlayerController* own = carrier.Get();
  if (!own) return;
  own->carryLimit = pace.carry;
  FindZones();
  bankedSub_ = own->onBanked.Add([this](int coins) { model_.Earned(island, coins); });
}

void Worker::OnDestroy() {
  if (PlayerController* own = carrier.Get()) own->onBanked.Remove(bankedSub_);
}

// Needs a live carrier, which Start and Update check first, and a parent when the carrier has no
// island set.
eng::Transform& Worker::Island() {
  eng::Transform* root = carrier->Island.Get();
  return root ? *root : *transform().parent();
}

void Worker::FindZones() {
  eng::Transform& root = Island();
  stops_ = Held<BusStop>(root);
  dormEnters_ = Held<DormEnterZone>(root);
  dormExits_ = Held<DormExitZone>(root);
  roomQueues_ = Held<WoodenRoomEnter>(root);
  tables_ = Held<MoneyTable>(root);
}

void Worker::Update() {
  if (!carrier) return;
  // sinceRethink_ starts at the full interval, so the first update already picks a target.
  sinceRethink_ += static_cast<float>(eng::Time::deltaTime());
  if (sinceRethink_ >= kRethinkSeconds) {
    sinceRethink_ = 0;
    Rethink();
  }
  Steer();
}

void Worker::Rethink() { target_ = kind == WorkerKind::Leader ? LeaderTarget() : CollectorTarget(); }

eng::Transform* Worker::LeaderTarget() {
  const PlayerController& own = *carrier;
  const glm::vec3 at = transform().position();
  const int people = Followers(own.NormalPersons);
  const int contestants = Followers(own.gamePerson);
  // Places the other leaders are bringing people or contestants to are taken already, so two leaders never fetch
  // for the same places and stand holding people at full dorms while nobody clears the exits.
  int othersPeople = 0, othersContestants = 0;
  for (const Worker* other : Island().gameObject().GetComponentsInChildren<Worker>())
    if (other != this && other->kind == WorkerKind::Leader && other->carrier) {
      othersPeople += Followers(other->carrier->NormalPersons);
      othersContestants += Followers(other->carrier->gamePerson);
    }
  // Example: queues with 3 and 2 free places and another leader bringing 4 contestants leave 1. A
  // leader already holding 1 then stops fetching, since 1 < 1 fails, and delivers. The result can
  // go below zero, which the tests below treat as no places.
  const int roomPlaces = Sum(roomQueues_, [](const WoodenRoomEnter& q) { return q.Games.Free(); }) - othersContestants;
  const int dormPlaces = Sum(dormEnters_, [](const DormEnterZone& z) { return z.normals.Free(); }) - othersPeople;
  const eng::Transform* now = target_.Get();
  // Matches only the zone already targeted: a leader with a partial load may linger at its present
  // source but is never sent to a new one.
  auto here = [now](const auto& zone) { return &zone.transform() == now; };

  if (contestants > 0) {
    // Stays at the exit it fetches from while there is more to take and somewhere to take it.
    if (contestants < pace.carry && contestants < roomPlaces)
      if (eng::Transform* exit =
              Nearest(dormExits_, at, [&](const DormExitZone& z) { return here(z) && z.Games.Waiting() > 0; }))
        return exit;
    if (eng::Transform* queue = Nearest(roomQueues_, at, [](const WoodenRoomEnter& q) { return q.Games.Free() > 0; }))
      return queue;
    return Nearest(roomQueues_, at, [](const WoodenRoomEnter&) { return true; });  // waits at a full one
  }
  if (people > 0) {
    if (people < pace.carry && people < dormPlaces)
      if (eng::Transform* stop =
              Nearest(stops_, at, [&](const BusStop& s) { return here(s) && s.normals.Waiting() > 0; }))
        return stop;
    if (eng::Transform* dorm = Nearest(dormEnters_, at, [](const DormEnterZone& z) { return z.normals.Free() > 0; }))
      return dorm;
    return Nearest(dormEnters_, at, [](const DormEnterZone&) { return true; });
  }
  // Only empty hands get this far. Contestants come before people, and a source is picked only
  // while places remain after the other leaders' loads; otherwise the null result makes Steer
  // stop.
  if (roomPlaces > 0)
    if (eng::Transform* exit = Nearest(dormExits_, at, [](const DormExitZone& z) { return z.Games.Waiting() > 0; }))
      return exit;
  if (dormPlaces > 0)
    if (eng::Transform* stop = Nearest(stops_, at, [](const BusStop& s) { return s.normals.Waiting() > 0; }))
      return stop;
  return nullptr;
}

eng::Transform* Worker::CollectorTarget() {
  const eng::Transform* now = target_.Get();
  MoneyTable* richest = nullptr;
  for (const eng::Ref<MoneyTable>& ref : tables_) {
    MoneyTable* table = ref.Get();
    if (!table || !Shows(*table) || table->Landed() <= 0) continue;
    // Returning here beats a richer table: standing at 40 with 90 elsewhere, the worker stays
    // while any cash has landed, rather than swinging between tables as amounts change.
    if (&table->transform() == now) return &table->transform();  // stays until the table is bare
    if (!richest || table->Landed() > richest->Landed()) richest = table;
  }
  return richest ? &richest->transform() : nullptr;
}

void Worker::Steer() {
  PlayerController& own = *carrier;
  const eng::Transform* goal = target_.Get();
  const glm::vec2 way = goal ? Plane(goal->position()) - Plane(transform().position()) : glm::vec2(0.0f);
  // Compared as squares, 0.4 * 0.4 = 0.16. Stopping at this range also keeps a zero vector out of
  // normalize below.
  if (!goal || glm::length2(way) <= kArriveDistance * kArriveDistance) {
    SetWalking(false);
    return;
  }
  const glm::vec2 heading = glm::normalize(way);
  own.playerMoveDir = {heading.x, 0.0f, heading.y};
  SetWalking(true);
}

void Worker::SetWalking(bool walking) {
  PlayerController& own = *carrier;
  // Speed and steering are rewritten on every call, while the calls after the early return run
  // only on a change, so the walking animation is not started again each frame. A pace.speed of 3
  // gives a MoveSpeed of 180.
  own.MoveSpeed = walking ? pace.speed * kMoveSpeedPerUnit : 0.0f;
  own.steerShare = 1.0f;
  if (!walking) own.playerMoveDir = glm::vec3(0.0f);
  if (walking == walking_) return;
  walking_ = walking;
  if (walking) {
    own.MovePerson();
    own.PlayAnim(PlayerController::kWalkingState);
  } else {
    own.StopMovePerson();
    own.PlayAnim(PlayerController::kIdleState);
  }
}

}  // namespace GGame
