#pragma once
// Transform: local placement, parent link and children in sibling order.
// Coordinates: y up, +z forward, +x right. Rotations are degrees at the API; Euler y is yaw. Euler angles
// compose as z, then x, then y (roll, pitch, yaw), which is what level data written for this game assumes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Transform final : public Component {
public:
  // --- local placement
  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Invalidate(kPositionChange);
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    Invalidate(kRotationChange);
  }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    Invalidate(kScaleChange);
  }
  glm::vec3 localEulerAngles() const;  ///< degrees
  void setLocalEulerAngles(glm::vec3 degrees);

  // --- world placement
  glm::vec3 position() const { return Fresh(kWorldPosition) ? worldPosition_ : WorkOutPosition(); }
  void setPosition(glm::vec3 p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const;  ///< degrees
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;  ///< world scale, ignoring skew
  const glm::mat4& localToWorldMatrix() const { return Fresh(kWorldMatrix) ? worldMatrix_ : WorkOutMatrix(); }
  const glm::mat4& worldToLocalMatrix() const { return Fresh(kWorldInverse) ? worldInverse_ : WorkOutInverse(); }
  /// A number that changes whenever the world placement may have changed (this transform or one above it
  /// moved, turned, scaled or changed parent), so a cache of world values can skip its work while it stays.
  uint64_t placementStamp() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  /// Turns so that forward points at target (no turn when target is at the same place).
  void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }
  void Translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
  void Rotate(glm::vec3 localEulerDegrees);

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
  }
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }
  glm::vec3 TransformVector(glm::vec3 local) const;

  // --- hierarchy
  Transform* parent() const { return parent_; }
  /// Re-parents. With worldPositionStays the world placement is kept, otherwise the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view childName) const;  ///< direct child by name; "a/b" walks down
  Transform* root();
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  std::vector<Transform*>& Siblings();
  glm::mat4 LocalMatrix() const;

  // World placement is read far more often than it changes (colliders, bodies and followers ask every step), so
  // each world value is kept until a local value on the way to the root changes. They are worked out by the same
  // operations as without the cache, so cached and fresh values are identical.
  enum Cached : uint8_t {
    kWorldPosition = 1,
    kWorldRotation = 2,
    kWorldScale = 4,
    kWorldMatrix = 8,
    kWorldInverse = 16,
    kStamp = 32,
  };
  // What goes stale on the transform that changed, and on its descendants.
  struct Change {
    uint8_t self, below;
  };
  static constexpr uint8_t kPlacement = kWorldMatrix | kWorldInverse | kStamp;
  static constexpr uint8_t kAll = kWorldPosition | kWorldRotation | kWorldScale | kPlacement;
  static constexpr Change kPositionChange{kWorldPosition | kPlacement, kWorldPosition | kPlacement};
  static constexpr Change kRotationChange{kWorldRotation | kPlacement, kWorldRotation | kWorldPosition | kPlacement};
  static constexpr Change kScaleChange{kWorldScale | kPlacement, kWorldScale | kWorldPosition | kPlacement};
  static constexpr Change kParentChange{kAll, kAll};
  /// Marks values stale. A value stale on a transform is stale on all its descendants (a value is only worked
  /// out after its parent's), so the walk down stops where everything asked for is stale already.
  void Invalidate(Change change) {
    fresh_ &= static_cast<uint8_t>(~change.self);
    if ((change.below & ~staleBelow_) != 0) InvalidateChildren(change.below);
  }
  void InvalidateBelow(uint8_t stale);
  void InvalidateChildren(uint8_t stale);
  /// Marks `value` worked out; the parent no longer knows it stale on all its children.
  void MarkFresh(Cached value) const;
  bool Fresh(uint8_t value) const { return (fresh_ & value) != 0; }
  // The slow halves of the world getters: work the value out and keep it.
  glm::vec3 WorkOutPosition() const;
  const glm::mat4& WorkOutMatrix() const;
  const glm::mat4& WorkOutInverse() const;

  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable uint64_t stamp_ = 0;
  // What moving a transform and reading its world position touch, together in the object's second cache line
  // (the object pool starts objects on a line).
  mutable uint8_t fresh_ = 0;
  mutable uint8_t staleBelow_ = 0;  // values known stale on every child (so on every descendant)
  Transform* parent_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  mutable glm::vec3 worldPosition_{0.0f};
  glm::vec3 localScale_{1.0f};
  std::vector<Transform*> children_;
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
  mutable glm::mat4 worldMatrix_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};
};

/// Quaternion from Euler degrees in z, x, y order.
glm::quat EulerToQuat(glm::vec3 degrees);
/// Euler degrees (each in [0, 360)) of a quaternion, inverse of EulerToQuat.
glm::vec3 QuatToEuler(glm::quat q);

}  // namespace eng
