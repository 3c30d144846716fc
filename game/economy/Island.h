#pragma once
// Island: one of the three islands. Its walls (boxes, boxes1, boxes2) close the way to its bridge until enough of
// the island is open; then the bridge shows and the walls switch off, never to close again. portWalls close the
// bridge itself until every part of the island's port is paid.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class BoxCollider;
}

namespace GGame {

class BusStop;
class DalgonaRoom;
class Dorm;
class UnlockPort;

class Island : public eng::Behaviour {
public:
  /// Openings after which the way on is shown (first island, second island).
  static constexpr int kIsland1Ways = 6;
  static constexpr int kIsland2Ways = 9;

  glm::vec3 StartPos{0.0f};                 ///< world; arrival going forward and game start
  glm::vec3 BackPos{0.0f};                  ///< world; arrival from the next island
  eng::Ref<eng::GameObject> BridgeNextIs;   ///< bridge from island 1 to 2
  eng::Ref<eng::GameObject> BridgeNextIs1;  ///< bridge from island 2 to 3
  eng::Ref<eng::GameObject> BridgeNextIs2;  ///< nothing uses it
  std::vector<eng::Ref<eng::BoxCollider>> boxes, boxes1, boxes2;
  eng::Ref<BusStop> UnlockBustop;
  eng::Ref<Dorm> UnlockDorm;
  eng::Ref<DalgonaRoom> UnlockDal;
  std::vector<eng::Ref<eng::GameObject>> GameRoom;    ///< nothing uses it
  int islandIdx = 0;                                  ///< 0 to 2
  std::vector<eng::Ref<eng::BoxCollider>> portWalls;  ///< open once every port part is paid
  std::vector<eng::Ref<UnlockPort>> ports;

  /// Shows BridgeNextIs and opens boxes once "UnlockIsland1count" is at least 6.
  void Unlockbox1();
  /// Shows BridgeNextIs1 and opens boxes1 once "UnlockIsland2count" is at least 9.
  void Unlockbox2();
  /// Opens portWalls when every part in ports is paid.
  void OpenPort();
  /// Refreshes the designated stop, dorm and dalgona room (the tutorial is over).
  void Unlock();
  /// Places the avatar at StartPos.
  void Init();
  /// Places the avatar at BackPos.
  void InitBack();

  void Start() override;

private:
  static void Open(std::vector<eng::Ref<eng::BoxCollider>>& walls);
  void PlaceAvatar(glm::vec3 at);
};

}  // namespace GGame
