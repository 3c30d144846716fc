#pragma once
// Rect: an axis-aligned rectangle in canvas units, origin at the lower-left corner, y up.
#include <glm/glm.hpp>

namespace eng::ui {

struct Rect {
  glm::vec2 min{0.0f};   ///< lower-left corner
  glm::vec2 size{0.0f};  ///< width and height; never negative for a laid-out element

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  /// Edges count as inside, so a tap on a shared border hits the later (upper) element.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

}  // namespace eng::ui
