/*
 * Turns a sphere and its transform into a world-space circle.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

Footprint SphereCollider::WorldFootprint() const {
  const Transform& t = transform();
  const glm::vec3 s = glm::abs(t.lossyScale());
  Footprint f;
  f.kind = Footprint::Kind::Circle;
  f.center = ToPlane(t.TransformPoint(center));
  f.angle = PlaneAngle(t.rotation());
  // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
  f.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
  return f;
}

}  // namespace eng
