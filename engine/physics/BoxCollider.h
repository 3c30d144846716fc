#pragma once
// BoxCollider: a box whose x and z extents (scaled by the transform) make its outline on the ground plane.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
  glm::vec3 center{0.0f};  ///< local offset of the box centre
  glm::vec3 size{1.0f};    ///< local size; y is kept for the renderer and ignored by the simulation

  Footprint WorldFootprint() const override;
  ShapeFields Shape() const override { return {center, size}; }
};

}  // namespace eng
