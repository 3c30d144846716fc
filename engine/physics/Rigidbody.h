#pragma once
// Rigidbody: makes its object (and the colliders under it) a simulated body on the ground plane.
//
//   - Dynamic bodies move by velocity and forces, are stopped by solid colliders, and write their simulated
//     x and z back to the Transform after every fixed step. Their rotation always comes from the Transform.
//   - Kinematic bodies move only where game code puts them (Transform, tweens, MovePosition) and push
//     dynamic bodies aside.
//   - A Transform moved by game code is taken over before the next fixed step (a teleport).
//   - Height is not simulated here: velocity.y, gravity and the y part of forces move the object only when
//     it also carries a VerticalFall.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"

namespace eng {

enum class ForceMode {
  Force,           ///< mass × units/s², applied over the next fixed step
  Acceleration,    ///< units/s², applied over the next fixed step, mass ignored
  Impulse,         ///< mass × units/s, applied at once
  VelocityChange,  ///< units/s, applied at once, mass ignored
};

/// Generation-checked handle of a body in the PhysicsWorld; all zeros is null.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

class Rigidbody final : public Component {
public:
  /// Units per second. x and z are read back from the simulation after each fixed step.
  glm::vec3 velocity{0.0f};
  /// Pulls the body down (along y) when it carries a VerticalFall; kinematic bodies never fall.
  bool useGravity = true;
  /// Switches between kinematic and dynamic at the next fixed step.
  bool isKinematic = false;
  /// Mass in kilograms; > 0.
  float mass = 1.0f;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// Kinematic: moves there during the next fixed step, pushing dynamic bodies. Dynamic: teleports there.
  void MovePosition(glm::vec3 position);
  glm::vec3 position() const;

  void HandleActivation(bool active) override;
  void HandleDestroy() override;

private:
  friend class PhysicsWorld;
  friend class VerticalFall;
  BodyId id_;
  glm::vec3 acceleration_{0.0f};    // summed over the next step
  glm::vec3 velocityChange_{0.0f};  // applied at the next step
  std::optional<glm::vec3> moveTarget_;
  bool nonFiniteLogged_ = false;       // a non-finite position or velocity was reported; once per body
  glm::vec2 lastPlanePosition_{0.0f};  // where the last step left the Transform
  float lastAngle_ = 0;
  bool lastKinematic_ = false;
  bool registered_ = false;
};

}  // namespace eng
