/*
 * Compares outlines, moves them into a body's frame and reads plane angles from rotations.
 */
#include "engine/physics/Footprint.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kSame = 1e-5f;

bool Near(glm::vec2 a, glm::vec2 b) { return std::abs(a.x - b.x) <= kSame && std::abs(a.y - b.y) <= kSame; }
}  // namespace

// Compares only the size field its kind uses. Angles are not wrapped, so π and −π count as
// different.
bool Footprint::SameAs(const Footprint& other) const {
  if (kind != other.kind || !Near(center, other.center) || std::abs(angle - other.angle) > kSame) return false;
  return kind == Kind::Box ? Near(halfSize, other.halfSize) : std::abs(radius - other.radius) <= kSame;
}

// Turns the offset back by bodyAngle: centre (1, 2) seen from origin (1, 0) at π/2 becomes (2, 0).
Footprint Footprint::RelativeTo(glm::vec2 origin, float bodyAngle) const {
  const float c = std::cos(-bodyAngle), s = std::sin(-bodyAngle);
  const glm::vec2 d = center - origin;
  Footprint out = *this;
  out.center = {c * d.x - s * d.y, s * d.x + c * d.y};
  out.angle = angle - bodyAngle;
  return out;
}

float PlaneAngle(glm::quat rotation) {
  const glm::vec3 f = rotation * glm::vec3(0, 0, 1);
  // Looking straight up or down: the right axis still carries the yaw.
  if (f.x * f.x + f.z * f.z < 1e-8f) {
    const glm::vec3 r = rotation * glm::vec3(1, 0, 0);
    return -std::atan2(-r.z, r.x);
  }
  // Yaw 90° turns forward to (1, 0, 0), giving −π/2.
  return -std::atan2(f.x, f.z);
}

}  // namespace eng
