#pragma once
// DormEnterZone: while the avatar stands in it, takes the avatar's last newcomer every 0.5 s into the first empty
// of its 7 slots. The label reads "n/7", red when full. A worker standing in it is served the same way, at its own
// beat (HandOverRoutine).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/crowd/SlotQueue.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class Tutorial;
class NormalPerson;
class PlayerController;

class DormEnterZone : public eng::Behaviour {
public:
  /// tutorial: moved on when the last carried person is delivered; it outlives the zone.
  explicit DormEnterZone(Tutorial& tutorial) : tutorial_(tutorial) {}

  static constexpr int kSlotCount = 7;
  static constexpr const char* kPlayerRoutine = "PlayerNoraml";
  static constexpr float kStepSeconds = 0.5f;
  static constexpr glm::vec4 kFullColor{1, 0, 0, 1};

  std::vector<glm::vec3> locations;
  SlotQueue<NormalPerson> normals;
  eng::Ref<eng::render::TextMesh> Text;
  std::vector<glm::vec4> colors{glm::vec4(1.0f)};  ///< entry 0: the label's colour while not full
  bool First = true;

  void AddLocations();
  /// Filled slots; refreshes the label.
  int GetNormalssNum();
  /// First empty slot, or -1.
  int GetNormalIdx() const;
  /// Highest slot holding a waiting person, or -1.
  int GetLastNormalIdx() const;

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  eng::Routine ServeCarrier(eng::Ref<PlayerController> avatar);
  void TakeFrom(PlayerController& avatar, int a, int slot);
  Tutorial& tutorial_;
};

}  // namespace GGame
