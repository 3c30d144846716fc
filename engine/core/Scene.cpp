#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Scene::~Scene() { DestroyAllNow(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  Give(std::move(object));
  // A child goes straight under its parent: passing through the roots would cost a search of all of them.
  if (parent && &parent->gameObject().scene() == this) {
    raw->transform().parent_ = parent;
    parent->children_.push_back(&raw->transform());
  } else {
    roots_.push_back(&raw->transform());
    if (parent) raw->transform().SetParent(parent, false);
  }
  raw->RefreshActivation();
  return raw;
}

static void Walk(const Transform& t, const std::function<void(GameObject&)>& fn) {
  fn(const_cast<GameObject&>(t.gameObject()));
  for (Transform* child : t.children()) Walk(*child, fn);
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  auto roots = roots_;
  for (Transform* root : roots) Walk(*root, fn);
}

// Objects know their place in objects_, whose order means nothing (ForEachObject walks the roots), so taking one
// out swaps the last one into its place.
std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
  const size_t at = object.sceneSlot_;
  if (at >= objects_.size() || objects_[at].get() != &object) return nullptr;
  auto owned = std::move(objects_[at]);
  if (at + 1 != objects_.size()) {
    objects_[at] = std::move(objects_.back());
    objects_[at]->sceneSlot_ = at;
  }
  objects_.pop_back();
  return owned;
}

void Scene::Give(std::unique_ptr<GameObject> object) {
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

void Scene::DestroyAllNow() {
  auto roots = roots_;
  for (Transform* root : roots) Engine::Current().DestroyImmediate(root->gameObject());
  objects_.clear();
  roots_.clear();
}

}  // namespace eng
