/*
 * Keeps a node's components, active state and scene membership consistent down its subtree.
 * SetActive and ApplyActivation only set flags; RefreshActivation combines them with the parent's
 * state and notifies components, then children. Attaching, marking and detaching move the epoch
 * that GetComponent's kept answers depend on.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

// The transform skips Attach and takes index 0, which the destructor relies on to free it last.
GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform_->owner_ = this;
  transform_->transform_ = transform_;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go before the transform they may still read.
  while (components_.size() > 1) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->transform_ = transform_;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  NextComponentEpoch();
  if (activeInHierarchy_) raw->HandleActivation(true);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

// Overrides activeSelf_ without changing it.
void GameObject::ApplyActivation(bool active) {
  forcedInactive_ = !active;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && !forcedInactive_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on this result alone, so an unchanged one ends the walk here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parent first; components added by a callback are handled by Attach itself.
  const size_t count = components_.size();
  for (size_t i = 0; i < count && activeInHierarchy_ == now; ++i) components_[i]->HandleActivation(now);
  if (activeInHierarchy_ != now) return;  // a callback flipped us back; that call already walked the subtree
  // Iterates a copy, since callbacks may reparent children.
  auto children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActivation();
}

void GameObject::MarkDestroying() {
  FlagDestroying();
  for (auto& c : components_) c->FlagDestroying();
  NextComponentEpoch();
  for (Transform* child : transform_->children()) child->gameObject().MarkDestroying();
}

void GameObject::TearDown() {
  // Runs backwards, so the transform at index 0 comes last: three components go 2, 1, 0.
  for (size_t i = components_.size(); i-- > 0;) components_[i]->HandleDestroy();
}

void GameObject::DetachNow(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  // Flagged before the callbacks, so a GetComponent made inside them already skips this component.
  component.FlagDestroying();
  NextComponentEpoch();
  if (activeInHierarchy_) component.HandleActivation(false);
  component.HandleDestroy();
  auto owned = std::move(*it);
  components_.erase(std::find(components_.begin(), components_.end(), nullptr));
}

void GameObject::NextComponentEpoch() {
  // Skips 0 on wrap-around, because lookupEpoch_ starts at 0 to mean nothing is kept yet.
  if (++componentEpoch_ == 0) componentEpoch_ = 1;
}

void GameObject::MoveToScene(Scene& target) {
  if (scene_ == &target) return;
  // Holds ownership between the two scenes, keeping the object alive until the target takes it.
  auto owned = scene_->Take(*this);
  scene_ = &target;
  target.Give(std::move(owned));
  for (Transform* child : transform_->children()) child->gameObject().MoveToScene(target);
}

}  // namespace eng
