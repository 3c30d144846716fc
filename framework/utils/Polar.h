#pragma once
// Polar: a point given by centre, radius and angle (degrees, counter-clockwise from the x axis).

#include <glm/vec2.hpp>

namespace GGame {

struct Polar {
  glm::vec2 center{0.0f};
  float radius = 0;
  float angle = 0;  ///< degrees

  Polar() = default;
  Polar(glm::vec2 centre, float r, float degrees) : center(centre), radius(r), angle(degrees) {}
  /// The polar form of point around centre.
  Polar(glm::vec2 centre, glm::vec2 point);

  glm::vec2 ToVector2() const;
  /// As ToVector2 with the angle counted from the y axis (clockwise).
  glm::vec2 ToVector2Start() const;
};

}  // namespace GGame
