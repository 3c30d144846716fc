/*
 * Converts between points and polar form, keeping the angle in degrees and turning it into radians
 * just for the trigonometry.
 */
#include "framework/utils/Polar.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace GGame {

Polar::Polar(glm::vec2 centre, glm::vec2 point)
    : center(centre),
      radius(glm::length(point - centre)),
      angle(glm::degrees(std::atan2(point.y - centre.y, point.x - centre.x))) {}

glm::vec2 Polar::ToVector2() const {
  const float a = glm::radians(angle);
  return center + radius * glm::vec2(std::cos(a), std::sin(a));
}

glm::vec2 Polar::ToVector2Start() const {
  const float a = glm::radians(angle);
  // Swapped sine and cosine start the angle at the y axis: radius 2 at 90 degrees gives center +
  // (2, 0), where ToVector2 gives center + (0, 2).
  return center + radius * glm::vec2(std::sin(a), std::cos(a));
}

}  // namespace GGame
