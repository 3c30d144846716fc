#pragma once
// Footprint: a collider's outline on the ground plane. World (x, z) maps to the plane's (x, y); a yaw of
// +θ degrees about world y is a plane angle of −θ radians (both keep x and z right-handed).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

struct Footprint {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  glm::vec2 center{0.0f};    ///< plane position of the outline's centre
  float angle = 0;           ///< plane angle in radians
  glm::vec2 halfSize{0.5f};  ///< boxes: half extents along the outline's own axes
  float radius = 0.5f;       ///< circles

  /// True when both outlines are the same within a small tolerance (rebuilding is skipped then).
  bool SameAs(const Footprint& other) const;
  /// The same outline expressed relative to a body at `origin` turned by `bodyAngle`.
  Footprint RelativeTo(glm::vec2 origin, float bodyAngle) const;
};

/// World (x, z) as a plane point.
inline glm::vec2 ToPlane(glm::vec3 world) { return {world.x, world.z}; }
/// The plane angle of a world rotation (its yaw; pitch and roll are ignored).
float PlaneAngle(glm::quat rotation);

}  // namespace eng
