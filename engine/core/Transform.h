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
  void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s) { localScale_ = s; }
  glm::vec3 localEulerAngles() const;          ///< degrees
  void setLocalEulerAngles(glm::vec3 degrees);

  // --- world placement
  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const;               ///< degrees
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;                ///< world scale, ignoring skew
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  /// Turns so that forward points at target (no turn when target is at the same place).
  void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }
  void Translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
  void Rotate(glm::vec3 localEulerDegrees);

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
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
  friend class Engine;
  std::vector<Transform*>& Siblings();
  glm::mat4 LocalMatrix() const;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

/// Quaternion from Euler degrees in z, x, y order.
glm::quat EulerToQuat(glm::vec3 degrees);
/// Euler degrees (each in [0, 360)) of a quaternion, inverse of EulerToQuat.
glm::vec3 QuatToEuler(glm::quat q);

}  // namespace eng
