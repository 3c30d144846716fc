#pragma once
// Util: small helpers around physics impacts.

#include <glm/glm.hpp>

#include "engine/physics/Collision.h"

namespace GGame {

class Util {
public:
  /// The first contact point of the collision, or defaultPos when it has none.
  static glm::vec2 GetContactPoint(const eng::Collision2D& collision2D, glm::vec2 defaultPos);
};

}  // namespace GGame
