#pragma once
// Collision and Collision2D: what one solid impact carries (where the bodies touched and how fast they met).
// The world raises no solid-contact callbacks: the island game only needs triggers. A component that reacts to
// impacts takes one of these from whoever sees the impact (a scripted hit, a test, a future contact callback).
// Plain values: copy them freely, they point into nothing.
#include <glm/glm.hpp>
#include <vector>

namespace eng {

struct ContactPoint {
  glm::vec3 point{0.0f};   ///< world position
  glm::vec3 normal{0.0f};  ///< world direction, pointing away from the other body
};

struct Collision {
  glm::vec3 relativeVelocity{0.0f};  ///< world units per second, the other body's velocity minus this one's
  std::vector<ContactPoint> contacts;
};

struct ContactPoint2D {
  glm::vec2 point{0.0f};   ///< plane position
  glm::vec2 normal{0.0f};  ///< plane direction
};

struct Collision2D {
  glm::vec2 relativeVelocity{0.0f};  ///< plane units per second
  std::vector<ContactPoint2D> contacts;
};

}  // namespace eng
