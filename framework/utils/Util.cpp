/*
 * Reduces a collision to one impact position, with a caller-supplied fallback.
 */
#include "framework/utils/Util.h"

namespace GGame {

glm::vec2 Util::GetContactPoint(const eng::Collision2D& collision2D, glm::vec2 defaultPos) {
  return collision2D.contacts.empty() ? defaultPos : collision2D.contacts.front().point;
}

}  // namespace GGame
