#pragma once
// DormExitZone: the queue of 7 new contestants walk into; while the avatar stands in it, it hands the avatar its
// last waiting contestant every 0.5 s (a worker standing in it at its own beat). `warning` shows while every slot
// is taken (reserved or occupied).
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
class GamePerson;
class PlayerController;

class DormExitZone : public eng::Behaviour {
public:
  /// tutorial: gates the hand-over of contestants; it outlives the zone.
  explicit DormExitZone(Tutorial& tutorial) : tutorial_(tutorial) {}

  static constexpr int kSlotCount = 7;
  static constexpr const char* kPlayerRoutine = "PlayerNoraml";
  static constexpr float kStepSeconds = 0.5f;

  std::vector<glm::vec3> locations;
  SlotQueue<GamePerson> Games;
  eng::Ref<eng::render::TextMesh> Text;
  eng::Ref<eng::GameObject> warning;
  bool First = true;

  void AddLocations();
  /// Refreshes `warning`; returns the number of taken slots.
  int GetGamesNum();
  /// First empty slot, or -1.
  int GetGameIdx() const;
  /// Highest slot holding a waiting contestant, or -1.
  int GetLastGameIdx() const;

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  eng::Routine ServeCarrier(eng::Ref<PlayerController> avatar);
  Tutorial& tutorial_;
};

}  // namespace GGame
