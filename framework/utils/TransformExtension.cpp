/*
 * Works on the engine's transforms through their getters and setters and keeps no state of its
 * own. The one-axis setters share helpers that read the whole vector, replace one component and
 * write it back; the offset versions first add to the current value. The tree functions follow
 * children() down or parent() up, and the pointers they return do not own the objects.
 */
#include "framework/utils/TransformExtension.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GGame {

namespace {

using Axis = glm::vec3::length_type;

// Under a rotated parent, a change on one world axis can alter several local coordinates, so the
// write goes through the world position as a whole.
void SetWorld(eng::Transform& t, Axis axis, float value) {
  glm::vec3 p = t.position();
  p[axis] = value;
  t.setPosition(p);
}

void SetLocal(eng::Transform& t, Axis axis, float value) {
  glm::vec3 p = t.localPosition();
  p[axis] = value;
  t.setLocalPosition(p);
}

void SetScale(eng::Transform& t, Axis axis, float value) {
  glm::vec3 s = t.localScale();
  s[axis] = value;
  t.setLocalScale(s);
}

}  // namespace

void TransformExtension::DestroyChildren(eng::Transform& trans) {
  // The loop runs over the vector GetChildren returns by value, so a child leaving the parent's
  // own list cannot disturb it.
  for (eng::Transform* child : GetChildren(trans)) eng::Destroy(child->gameObject());
}

std::vector<eng::Transform*> TransformExtension::GetChildren(const eng::Transform& t) { return t.children(); }

std::vector<eng::Transform*> TransformExtension::GetAllChildren(eng::Transform& root) {
  std::vector<eng::Transform*> out;
  // An explicit stack replaces recursion, so a deep tree does not use up the call stack. The root
  // comes first and a parent precedes its children, but siblings come out last to first: children
  // A and B give root, B, A.
  std::vector<eng::Transform*> stack{&root};
  while (!stack.empty()) {
    eng::Transform* node = stack.back();
    stack.pop_back();
    out.push_back(node);
    for (eng::Transform* child : node->children()) stack.push_back(child);
  }
  return out;
}

// Local values are copied as they stand, so under differently placed parents the two end up in
// different world places.
void TransformExtension::MatchLocal(eng::Transform& trans, const eng::Transform& other) {
  trans.setLocalPosition(other.localPosition());
  trans.setLocalRotation(other.localRotation());
  trans.setLocalScale(other.localScale());
}

void TransformExtension::MatchWorld(eng::Transform& trans, const eng::Transform& other, bool scale) {
  trans.setPosition(other.position());
  trans.setRotation(other.rotation());
  if (scale) trans.setLocalScale(other.lossyScale());
}

eng::GameObject* TransformExtension::AddChildFromPrefab(eng::Transform& parent, const Template& prefab,
                                                        const std::optional<std::string>& name) {
  eng::GameObject* copy = prefab ? prefab(&parent) : nullptr;
  // An empty template and one that makes nothing both end here, with nothing to parent or rename.
  if (!copy) return nullptr;
  // A template receives the parent but may not use it, so the link is made here when it is
  // missing.
  if (copy->transform().parent() != &parent) copy->transform().SetParent(&parent, false);
  if (name) copy->name = *name;
  return copy;
}

void TransformExtension::SetWorldX(eng::Transform& t, float x) { SetWorld(t, 0, x); }
void TransformExtension::SetWorldY(eng::Transform& t, float y) { SetWorld(t, 1, y); }
void TransformExtension::SetWorldZ(eng::Transform& t, float z) { SetWorld(t, 2, z); }
void TransformExtension::SetLocalX(eng::Transform& t, float x) { SetLocal(t, 0, x); }
void TransformExtension::SetLocalY(eng::Transform& t, float y) { SetLocal(t, 1, y); }
void TransformExtension::SetLocalZ(eng::Transform& t, float z) { SetLocal(t, 2, z); }
void TransformExtension::SetScaleX(eng::Transform& t, float x) { SetScale(t, 0, x); }
void TransformExtension::SetScaleY(eng::Transform& t, float y) { SetScale(t, 1, y); }
void TransformExtension::SetScaleZ(eng::Transform& t, float z) { SetScale(t, 2, z); }
void TransformExtension::SetLocalXOffset(eng::Transform& t, float dx) { SetLocal(t, 0, t.localPosition().x + dx); }
void TransformExtension::SetLocalYOffset(eng::Transform& t, float dy) { SetLocal(t, 1, t.localPosition().y + dy); }
void TransformExtension::SetLocalZOffset(eng::Transform& t, float dz) { SetLocal(t, 2, t.localPosition().z + dz); }
// World offsets move along the world's axes however the parent is turned, unlike the local ones
// above.
void TransformExtension::SetWorldXOffset(eng::Transform& t, float dx) { SetWorld(t, 0, t.position().x + dx); }
void TransformExtension::SetWorldYOffset(eng::Transform& t, float dy) { SetWorld(t, 1, t.position().y + dy); }
void TransformExtension::SetWorldZOffset(eng::Transform& t, float dz) { SetWorld(t, 2, t.position().z + dz); }

void TransformExtension::SetAnchoredPosX(eng::ui::RectTransform& t, float x) { t.anchoredPosition.x = x; }
void TransformExtension::SetAnchoredPosY(eng::ui::RectTransform& t, float y) { t.anchoredPosition.y = y; }
void TransformExtension::SetAnchoredPosYOffset(eng::ui::RectTransform& t, float dy) { t.anchoredPosition.y += dy; }

std::string TransformExtension::GetPath(const eng::Transform& current) {
  std::vector<const eng::Transform*> chain;
  // The walk climbs from current to the root, so the chain is read backwards for the text: Wheel
  // under Car under Scene gives "/Scene/Car/Wheel". Siblings that share a name get the same path.
  for (const eng::Transform* t = &current; t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->gameObject().name;
  return path;
}

}  // namespace GGame
