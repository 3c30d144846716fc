#pragma once
// Collider: a shape on the ground plane. It belongs to the nearest Rigidbody among its object and the object's
// ancestors; without one it is static. Height (y) is ignored: two colliders overlap when their outlines do.
//
// Triggers: when a trigger collider and another collider start to overlap, every active and enabled
// behaviour on both objects (and on the objects of their rigidbodies) gets OnTriggerEnter(other) after that
// fixed step, OnTriggerStay(other) after each later step while they overlap, and OnTriggerExit(other) after
// the step they part. A collider that is disabled, deactivated or destroyed while overlapping gives the other
// side OnTriggerExit at once; one enabled where it already overlaps gives enter after the next step.
// A pair is only seen when at least one of the two has a dynamic (non-kinematic) Rigidbody.
#include "engine/core/Behaviour.h"
#include "engine/physics/Footprint.h"

namespace eng {

class Rigidbody;

class Collider : public Behaviour {
public:
  /// A trigger reports overlaps and never blocks; changing it takes effect at the next fixed step.
  bool isTrigger = false;
  /// Sliding resistance against other solid colliders (0 slides along walls).
  float friction = 0.0f;

  /// The body this collider moves with, or null for a static collider. Valid after a fixed step.
  Rigidbody* attachedRigidbody() const;
  /// The outline in world plane coordinates, from the transform and the shape fields.
  virtual Footprint WorldFootprint() const = 0;
  /// The shape fields WorldFootprint reads besides the transform, in local units.
  struct ShapeFields {
    glm::vec3 center{0.0f};
    glm::vec3 extent{0.0f};
    bool operator==(const ShapeFields&) const = default;
  };
  virtual ShapeFields Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  int entry_ = -1;  // slot in the world's collider table while registered
};

}  // namespace eng
