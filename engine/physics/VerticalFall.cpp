/*
 * Advances height once per fixed step: gravity changes the speed, the speed moves the object, and
 * groundHeight stops it.
 */
#include "engine/physics/VerticalFall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

bool VerticalFall::grounded() const { return groundHeight && transform().position().y <= *groundHeight; }

void VerticalFall::Step(float dt) {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (body && body->isKinematic) return;
  // A reference, so the changes below stay in the body's velocity or in verticalSpeed.
  float& speed = body ? body->velocity.y : verticalSpeed;
  if (!body || body->useGravity) speed += gravity * dt;
  glm::vec3 p = transform().position();
  const float before = p.y;
  p.y += speed * dt;
  const bool lands = groundHeight && p.y <= *groundHeight;
  if (lands) {
    p.y = *groundHeight;
    // An upward speed survives the clamp, so a jump is not cancelled.
    speed = std::max(speed, 0.0f);
  }
  // Resting on the ground is the usual case: leaving the transform untouched keeps every cached world value.
  if (p.y != before) transform().setPosition(p);
  // Runs last, so listeners see the final height; a resting object has before equal to
  // groundHeight and raises nothing.
  if (lands && before > *groundHeight) landed.Invoke();
}

void VerticalFall::OnEnable() { Engine::Current().Module<PhysicsWorld>().Add(*this); }
void VerticalFall::OnDisable() { Engine::Current().Module<PhysicsWorld>().Remove(*this); }

}  // namespace eng
