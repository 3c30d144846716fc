#pragma once
// SphereCollider: a sphere whose outline on the ground plane is a circle (radius scaled by the largest axis).
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
public:
  glm::vec3 center{0.0f};  ///< local offset of the centre
  float radius = 0.5f;     ///< local radius

  Footprint WorldFootprint() const override;
  ShapeFields Shape() const override { return {center, glm::vec3(radius)}; }
};

}  // namespace eng
