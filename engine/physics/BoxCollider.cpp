/*
 * Projects a transformed box onto the ground plane as a turned rectangle.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Footprint BoxCollider::WorldFootprint() const {
  const Transform& t = transform();
  // Mirrored scales still give positive extents: size 2 at scale -3 yields half size 3.
  const glm::vec3 scaled = glm::abs(size * t.lossyScale());
  Footprint f;
  f.kind = Footprint::Kind::Box;
  f.center = ToPlane(t.TransformPoint(center));
  f.angle = PlaneAngle(t.rotation());
  f.halfSize = 0.5f * glm::vec2(scaled.x, scaled.z);
  return f;
}

}  // namespace eng
