#pragma once
// Walks the active objects of every loaded scene (the persistent one included), skipping inactive subtrees.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng::render {

/// Calls fn(component) for every active and enabled T in draw order; fn returns false to stop the walk.
template <class T, class Fn>
void ForEachActive(Fn&& fn) {
  auto visit = [&](auto& self, Transform& t) -> bool {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return true;
    for (auto& c : object.components())
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && hit->enabled() && !c->IsDestroying())
        if (!fn(*hit)) return false;
    for (Transform* child : t.children())
      if (!self(self, *child)) return false;
    return true;
  };
  for (Scene* scene : Engine::Current().scenes.AllScenes())
    for (Transform* root : scene->roots())
      if (!visit(visit, *root)) return;
}

/// The first active and enabled T (an optional filter on its object), or null.
template <class T, class Pred>
T* FirstActive(Pred&& accept) {
  T* found = nullptr;
  ForEachActive<T>([&](T& t) {
    if (!accept(t)) return true;
    found = &t;
    return false;
  });
  return found;
}

}  // namespace eng::render
