#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Scene::~Scene() { DestroyAllNow(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  roots_.push_back(&raw->transform());
  if (parent) raw->transform().SetParent(parent, false);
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

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Give(std::unique_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

void Scene::DestroyAllNow() {
  auto roots = roots_;
  for (Transform* root : roots) Engine::Current().DestroyImmediate(root->gameObject());
  objects_.clear();
  roots_.clear();
}

}  // namespace eng
