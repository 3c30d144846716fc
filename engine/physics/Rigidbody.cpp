/*
 * Gathers what game code asks of a body between fixed steps: forces and move targets are stored
 * here until PhysicsWorld takes them over, and activation registers or unregisters the body there.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  // A mass of zero or less makes Force and Impulse add nothing; with mass 2, an impulse of 6 adds
  // 3 units/s.
  const float inverseMass = mass > 0 ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force: acceleration_ += force * inverseMass; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: velocityChange_ += force * inverseMass; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
}

void Rigidbody::MovePosition(glm::vec3 target) { moveTarget_ = target; }

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::HandleActivation(bool active) {
  PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
  if (active) world.Add(*this);
  else world.Remove(*this);
}

void Rigidbody::HandleDestroy() {
  if (registered_) Engine::Current().Module<PhysicsWorld>().Remove(*this);
}

}  // namespace eng
