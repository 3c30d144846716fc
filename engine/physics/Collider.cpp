/*
 * Keeps a collider registered with the physics world while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

// A negative entry_ means unregistered, so there is no body to look up.
Rigidbody* Collider::attachedRigidbody() const {
  return entry_ < 0 ? nullptr : Engine::Current().Module<PhysicsWorld>().AttachedBody(*this);
}

void Collider::OnEnable() { Engine::Current().Module<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Engine::Current().Module<PhysicsWorld>().Remove(*this); }

}  // namespace eng
