#pragma once
// CustomGravity: gravity applied by hand to a rigid body. On its first frame it turns the body's own gravity off;
// every fixed step it adds globalGravity x gravityScale along world up (9.81 down with the defaults). Only height
// feels it, and only on an object that also carries a VerticalFall (the ground plane has no height).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace GGame {

class CustomGravity : public eng::Behaviour {
public:
  eng::Ref<eng::Rigidbody> Rigidbody;  ///< null: the body on this object, taken on the first frame
  float gravityScale = 1;
  float globalGravity = -9.81f;  ///< units/s² along world up

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace GGame
