#pragma once
// Worker: a hired worker walking its island. It steers its carrier (a PlayerController on the same object, tagged
// "Worker") in straight lines and lets the zones do the rest, as they do for the avatar: the stops, dorm zones and
// room queues hand people over at their own beats and never give or take more than a place holds.
//
// A leader fetches contestants from a dorm exit when a room queue has places, else people from a stop when a dorm
// has room; it stays at the source until it carries its pace's count, the source is empty or the places waiting
// for them are filled, then takes them to the nearest zone with places and waits there while all are full.
// A collector walks to the money table with most cash and stands on it until it is bare; what it banks is reported
// to the model. Workers are children of their island, so they stop while it is hidden and go on when it shows.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/Delegate.h"
#include "game/crowd/WorkerRules.h"

namespace GGame {

class BusStop;
class DormEnterZone;
class DormExitZone;
class IslandWorkers;
class MoneyTable;
class PlayerController;
class WoodenRoomEnter;

class Worker : public eng::Behaviour {
public:
  /// Seconds between two choices of where to go.
  static constexpr float kRethinkSeconds = 0.25f;
  /// World units from a zone's centre that count as standing in it.
  static constexpr float kArriveDistance = 0.4f;

  /// model: told what the worker banks.
  explicit Worker(IslandWorkers& model) : model_(model) {}

  WorkerKind kind = WorkerKind::Leader;
  int island = 1;  ///< the island number it works on
  WorkerPace pace;
  eng::Ref<PlayerController> carrier;  ///< on the same object

  /// Where it walks or stands now; null when it has nothing to do.
  eng::Transform* Target() const { return target_.Get(); }
  /// Whether it stands still (in a zone or idle).
  bool Standing() const { return !walking_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  /// The island it works on: its carrier's (the crew sets it), else its parent.
  eng::Transform& Island();
  /// The zones of its island, found once (hidden ones included; they are asked whether they show).
  void FindZones();
  void Rethink();
  eng::Transform* LeaderTarget();
  eng::Transform* CollectorTarget();
  void Steer();
  void SetWalking(bool walking);

  IslandWorkers& model_;
  std::vector<eng::Ref<BusStop>> stops_;
  std::vector<eng::Ref<DormEnterZone>> dormEnters_;
  std::vector<eng::Ref<DormExitZone>> dormExits_;
  std::vector<eng::Ref<WoodenRoomEnter>> roomQueues_;
  std::vector<eng::Ref<MoneyTable>> tables_;
  eng::Ref<eng::Transform> target_;
  float sinceRethink_ = kRethinkSeconds;
  bool walking_ = false;
  SubscriptionId bankedSub_ = 0;
};

}  // namespace GGame
