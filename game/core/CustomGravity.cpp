/*
 * Replaces the body's built-in gravity with its own acceleration each physics step, independent of
 * mass; without a body it does nothing.
 */
#include "game/core/CustomGravity.h"

#include "engine/core/GameObject.h"

namespace GGame {

void CustomGravity::Start() {
  if (!Rigidbody) Rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  if (Rigidbody) Rigidbody->useGravity = false;
}

void CustomGravity::FixedUpdate() {
  if (Rigidbody) Rigidbody->AddForce({0.0f, globalGravity * gravityScale, 0.0f}, eng::ForceMode::Acceleration);
}

}  // namespace GGame
