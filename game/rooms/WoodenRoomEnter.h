#pragma once
// WoodenRoomEnter: the entry zone in front of a game room. While the avatar stands in its trigger volume it takes
// one contestant from the avatar every 0.5 s into a queue of ten places (a SlotQueue); the room takes waiting
// contestants from the queue, highest place first. A worker standing in it hands over the same way, at its own beat.
#include <array>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/crowd/SlotQueue.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class Tutorial;

class GamePerson;
class PlayerController;

class WoodenRoomEnter : public eng::Behaviour {
public:
  static constexpr int kPlaceCount = 10;
  static constexpr float kHandOverSeconds = 0.5f;
  static constexpr const char* kPlayerRoutine = "PlayerNoraml";
  static constexpr glm::vec4 kFullColor{1.0f, 0.0f, 0.0f, 1.0f};

  /// tutorial: its guide line is hidden when the first contestants walk in; it outlives the zone.
  explicit WoodenRoomEnter(Tutorial& tutorial) : tutorial_(tutorial) {}

  /// Place i at (i * 0.02 - 0.09, 0, -0.018) local to the zone; built at the zone's first activation.
  std::array<glm::vec3, kPlaceCount> locations{};
  /// The contestant holding or walking into each place; null when empty.
  SlotQueue<GamePerson> Games{kPlaceCount};
  /// "n/10" fill count.
  eng::Ref<eng::render::TextMesh> Text;

  void AddLocations();
  /// Refreshes the count text (red once all ten places are taken).
  void GetNormalssNum();
  /// First empty place, or -1.
  int GetGameIdx() const;
  /// Highest place whose contestant waits (GameType Wait), or -1. The room empties it and calls GetNormalssNum.
  int GetLastGameIdx() const;
  /// Number of taken places (reserved or occupied).
  int TakenCount() const;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  eng::Routine ServeCarrier(eng::Ref<PlayerController> avatar);
  void TakeOver(PlayerController& avatar, int from, int place);

  glm::vec4 color{1.0f};
  bool First = true;
  Tutorial& tutorial_;
};

}  // namespace GGame
