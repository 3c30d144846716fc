#pragma once
// InputEvent: one input happening after translation from the platform, the unit recorders write and replays
// inject. Pointer positions are in UI reference units (origin lower-left, y up).
#include <glm/glm.hpp>

#include "engine/ui/PointerEvents.h"

namespace eng::input {

struct InputEvent {
  enum class Type { Pointer, Steering };
  Type type = Type::Pointer;
  ui::PointerKind pointerKind = ui::PointerKind::Down;
  int pointerId = ui::kMousePointerId;
  glm::vec2 position{0.0f};  ///< pointer events
  glm::vec2 steering{0.0f};  ///< steering events: the new direction, length at most 1
};

}  // namespace eng::input
