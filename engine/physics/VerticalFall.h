#pragma once
// VerticalFall: the one thing that moves objects along y under gravity (the ground plane simulation has no
// height). With a Rigidbody on the same object it uses the body's velocity.y, useGravity and the y part of
// its forces, and does nothing while the body is kinematic; without one it keeps its own speed.
// Stepped once per fixed step, after the plane simulation.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class VerticalFall final : public Behaviour {
public:
  /// Units/s² along y; negative pulls down.
  float gravity = -9.81f;
  /// World y where the fall stops; empty falls for ever.
  std::optional<float> groundHeight;
  /// Units/s along y when the object has no Rigidbody.
  float verticalSpeed = 0;
  /// Raised each time the object comes down onto groundHeight from above it.
  Event<> landed;

  /// True while the object rests on groundHeight.
  bool grounded() const;
  /// Advances the fall by one fixed step; called by the PhysicsWorld.
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
