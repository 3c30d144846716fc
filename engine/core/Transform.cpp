/*
 * Derives world placement from local position, rotation and scale along the parent chain, and
 * edits that chain. World getters work a value out on first use, asking the parent first, and keep
 * it under a bit in fresh_; changes clear those bits down the tree. World setters convert to local
 * values through the parent and then use the local setters, so invalidation happens in one place.
 * Converting between Euler degrees and quaternions is done here too.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

glm::quat EulerToQuat(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. A yaw of 90 alone turns +z onto +x.
  return glm::normalize(qy * qx * qz);
}

// fmod keeps the sign, so -90 becomes 270. The last step turns a rounding remainder such as
// -0.0001, which would read as 359.9999, into 0.
static float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 359.9995f) w = 0.0f;
  return w;
}

glm::vec3 QuatToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m = Ry * Rx * Rz; m[col][row]
  float sx = -m[2][1];
  // Rounding can push the value slightly past 1, where asin would give NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 or -90 yaw and roll turn about the same axis and cannot be told apart, so
  // roll is reported as 0 and yaw takes up both: (90, 30, 10) comes back as about (90, 20, 0).
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Pitch comes from asin, so the angles read back can differ from those set while meaning the same
// rotation: (120, 0, 0) returns about (60, 180, 180).
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = EulerToQuat(degrees);
  Invalidate(kRotationChange);
}

void Transform::InvalidateBelow(uint8_t stale) {
  // The inverse is worked out from the matrix, so it is stale wherever the matrix is.
  if ((fresh_ & stale & ~kWorldInverse) == 0) return;
  fresh_ &= static_cast<uint8_t>(~stale);
  InvalidateChildren(stale);
}

void Transform::InvalidateChildren(uint8_t stale) {
  // A transform moved every frame with many children whose values nobody read since skips the walk.
  if ((stale & ~staleBelow_) == 0) return;
  for (Transform* child : children_) child->InvalidateBelow(stale);
  staleBelow_ |= stale;
}

// Clearing the parent's bit lets its next change walk down to this transform again; otherwise the
// old value would be kept. Only one level is cleared, which is why the getters bring the parent up
// to date first: its own MarkFresh does the same one level higher.
void Transform::MarkFresh(Cached value) const {
  fresh_ |= value;
  if (parent_) parent_->staleBelow_ &= static_cast<uint8_t>(~value);
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

const glm::mat4& Transform::WorkOutMatrix() const {
  worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
  MarkFresh(kWorldMatrix);
  return worldMatrix_;
}

// The parent's inverse is not needed. Working out the matrix clears the matrix bits up the chain,
// and those are enough to bring a later change down here.
const glm::mat4& Transform::WorkOutInverse() const {
  worldInverse_ = glm::inverse(localToWorldMatrix());
  MarkFresh(kWorldInverse);
  return worldInverse_;
}

// Numbers are handed out on reading, not on moving, so several moves between two reads cost one
// stamp. If the last was 7 and both parent and child are stale, the parent gets 8 and the child 9.
// The first stamp is 1, so 0 is never returned.
uint64_t Transform::placementStamp() const {
  static uint64_t lastStamp = 0;  // one sequence for all transforms, so a stamp is never handed out twice
  if (!Fresh(kStamp)) {
    if (parent_) parent_->placementStamp();  // keeps "stale here means stale below"
    stamp_ = ++lastStamp;
    MarkFresh(kStamp);
  }
  return stamp_;
}

glm::vec3 Transform::WorkOutPosition() const {
  if (parent_) parent_->position();  // keeps "stale here means stale below"
  worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  MarkFresh(kWorldPosition);
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  if (!Fresh(kWorldRotation)) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    MarkFresh(kWorldRotation);
  }
  return worldRotation_;
}

// Solves parent * local = q for local: under a parent yawed by 90, a world yaw of 120 is stored as
// 30.
void Transform::setRotation(glm::quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
  if (!Fresh(kWorldScale)) {
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    MarkFresh(kWorldScale);
  }
  return worldScale_;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 dir = target - position();
  // Squared length, so targets closer than 1e-6 are ignored, as they give no usable direction.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // An up vector almost parallel to dir leaves the roll undefined, as when looking straight up, so
  // +z replaces it.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // quatLookAtLH builds a rotation whose +z points along dir, matching our +z forward.
  setRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Rotate(glm::vec3 localEulerDegrees) {
  // Multiplying on the right turns about the transform's own axes; on the left it would be the
  // parent's axes.
  setLocalRotation(localRotation_ * EulerToQuat(localEulerDegrees));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  // Level by level (scale, rotate, translate) instead of building the world matrix: positions are read far more
  // often than matrices, and this costs a fraction of the matrix products.
  // The origin is the object's own position, usually fresh (colliders ask for their centre every step).
  if (local == glm::vec3(0.0f)) return position();
  // After each round local holds the point in the parent's space. Without rotation, (1, 0, 0)
  // under scale 2 and position (5, 0, 0) becomes (7, 0, 0), and a parent at (10, 0, 0) makes it
  // (17, 0, 0).
  for (const Transform* t = this; t; t = t->parent_)
    local = t->localPosition_ + t->localRotation_ * (t->localScale_ * local);
  return local;
}

glm::vec3 Transform::TransformVector(glm::vec3 local) const {
  // The zero w drops the translation, but scale still applies, unlike in TransformDirection.
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

std::vector<Transform*>& Transform::Siblings() { return parent_ ? parent_->children_ : gameObject().scene().roots_; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would form a cycle
  // Read while the old parent is still linked, since these values depend on it.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  // Siblings follows parent_, so the old list must be fetched before the link changes.
  auto& oldSiblings = Siblings();
  oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
  parent_ = newParent;
  // Clearing everything here and below also keeps the new parent's staleBelow_ true, whatever bits
  // it already holds.
  Invalidate(kParentChange);
  if (newParent && &newParent->gameObject().scene() != &gameObject().scene())
    gameObject().MoveToScene(newParent->gameObject().scene());
  Siblings().push_back(this);
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Undoes the parent's scale per axis: world 6 under parent -2 gives 6 / 2 * -1 = -3. For a
    // parent scale of 0 the floor avoids dividing by zero and the sign makes the result 0.
    setLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
  }
  gameObject().RefreshActivation();
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name == head) {
      if (slash == std::string_view::npos) return child;
      // Without a match below this child the search goes on, so a later sibling of the same name
      // can still supply the rest of the path.
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself, and ancestors at any depth
// match.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index applies to the list without this transform: moving a to 2 in a, b, c, d gives b, c, a,
// d. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

}  // namespace eng
