#pragma once
// Bus: drives along its forward direction to its stop, lets out at most two persons (0.2 s apart), drives on and
// is gone 5 s later. Hiding the island stops the unloading; showing it again carries on from where it stopped.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/Prefab.h"

namespace GGame {

class BusStop;

class Bus : public eng::Behaviour {
public:
  static constexpr float kArrivalTolerance = 0.2f;
  static constexpr float kUnloadPause = 0.2f;
  static constexpr float kLeaveSeconds = 5.0f;
  static constexpr float kWalkSeconds = 1.0f;
  static constexpr int kPersonsPerBus = 2;

  Prefab person;                            ///< the newcomer template
  glm::vec3 PerSonPos{40.22f, 0, -29.01f};  ///< where persons appear (world); the stop sets it
  eng::Ref<BusStop> stop;
  eng::Ref<eng::Transform> island;  ///< parent of created persons
  glm::vec3 stopPos{0.0f};          ///< local target of the person being let out
  bool move = true;
  float speed = 1;  ///< world units per second
  bool first = true;

  /// Starts the unloading.
  void StartCreat();
  /// First empty slot of the stop, or -1; sets stopPos to that slot's location.
  int GetStopNormalIdx();
  /// Lets one person out into the stop's first empty slot (none when the queue is full).
  void DropNewcomer();

  void Update() override;
  void OnEnable() override;

private:
  eng::Routine CreatNormalPer();
  bool AtStop() const;

  bool unloading_ = false;  // arrived: the unloading has begun and the bus is not gone yet
  int letOut_ = 0;          // unloading steps done
};

}  // namespace GGame
