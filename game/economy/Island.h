#pragma once
// Island: one of the islands. Its walls (boxes) close the way to its bridge until enough of the island is open (the
// island's rules say how many openings); then the bridge shows and the walls switch off, never to close again.
// portWalls close the bridge itself until every part of the island's port is paid. It opens them at its start and
// whenever the island-openings model says an opening completed.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/Delegate.h"

namespace eng {
class BoxCollider;
}

namespace GGame {

class BusStop;
class DalgonaRoom;
class Dorm;
class IslandOpenings;
class UnlockPort;

class Island : public eng::Behaviour {
public:
  /// openings: the model whose completions open the way and the port walls; it outlives the island.
  explicit Island(IslandOpenings& openings) : openings_(openings) {}

  glm::vec3 StartPos{0.0f};                       ///< world; arrival going forward and game start
  glm::vec3 BackPos{0.0f};                        ///< world; arrival from the next island
  eng::Ref<eng::GameObject> BridgeNextIs;         ///< the bridge to the next island
  std::vector<eng::Ref<eng::BoxCollider>> boxes;  ///< the walls in front of it
  eng::Ref<BusStop> UnlockBustop;
  eng::Ref<Dorm> UnlockDorm;
  eng::Ref<DalgonaRoom> UnlockDal;
  std::vector<eng::Ref<eng::GameObject>> GameRoom;    ///< nothing uses it
  int islandIdx = 0;                                  ///< island number - 1
  std::vector<eng::Ref<eng::BoxCollider>> portWalls;  ///< open once every port part is paid
  std::vector<eng::Ref<UnlockPort>> ports;

  /// Shows BridgeNextIs and opens boxes once the island's counter has reached its rules' way threshold.
  void OpenWay();
  /// Opens portWalls when every part in ports is paid.
  bool OpenPort();
  /// Whether the island has port parts and every one is paid.
  bool PortPaid() const;
  /// Refreshes the designated stop, dorm and dalgona room (the tutorial is over).
  void Unlock();
  /// Places the avatar at StartPos.
  void Init();
  /// Places the avatar at BackPos.
  void InitBack();

  void Start() override;
  void OnDestroy() override;

private:
  static void Open(std::vector<eng::Ref<eng::BoxCollider>>& walls);
  void PlaceAvatar(glm::vec3 at);

  IslandOpenings& openings_;
  SubscriptionId following_ = 0;
};

}  // namespace GGame
