/*
 * Keeps the current-engine pointer, the behaviour lists and the deferred destruction of objects.
 * Destroy only queues; FlushDestroys later detaches components and takes object trees apart,
 * tearing them down before freeing them. Behaviours may leave the lists in the middle of a walk,
 * so removal then leaves holes that are closed separately.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/RandomState.h"

namespace eng {

namespace {
// One per thread, so an engine is current only on the thread that created it.
thread_local Engine* g_current = nullptr;
}

// --- BehaviourList

size_t BehaviourList::ListOf(BehaviourPass pass) {
  switch (pass) {
    case kFixedUpdatePass: return 1;
    case kUpdatePass: return 2;
    case kLateUpdatePass: return 3;
    // kEveryPass lands here: list 0 holds each listed behaviour, whatever callbacks it has.
    default: return 0;
  }
}

void BehaviourList::Add(Behaviour* b) {
  lists_[0].push_back(b);
  for (BehaviourPass pass : kPasses)
    if (b->passes() & pass) lists_[ListOf(pass)].push_back(b);
}

// Relies on passes() being unchanged since Add; otherwise a stale pointer would stay in one of the
// lists.
void BehaviourList::Remove(Behaviour* b) {
  Drop(lists_[0], b);
  for (BehaviourPass pass : kPasses)
    if (b->passes() & pass) Drop(lists_[ListOf(pass)], b);
}

void BehaviourList::Drop(std::vector<Behaviour*>& items, Behaviour* b) {
  auto it = std::find(items.begin(), items.end(), b);
  if (it == items.end()) return;
  // Erasing during a walk would shift the items under it, so the slot is nulled instead.
  if (walking_ > 0) {
    *it = nullptr;
    holes_ = true;
  } else {
    items.erase(it);
  }
}

void BehaviourList::CloseHoles() {
  for (std::vector<Behaviour*>& items : lists_) std::erase(items, nullptr);
  holes_ = false;
}

// --- Engine

Engine::Engine() : random(std::make_unique<RandomState>()), previous_(g_current) {
  g_current = this;
  loop.Attach(*this);
}

Engine::~Engine() {
  // Scenes go first, while this engine is still current, because component teardown reaches it
  // through Current().
  scenes.Shutdown();
  routines.Clear();
  tweens.Clear();
  // Engines nest, so they must be destroyed in the reverse order of their creation.
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no Engine is current; create one first");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

GameObject* CreateGameObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().scenes.GetActiveScene();
  return scene.CreateGameObject(std::move(name), parent);
}

void Engine::Destroy(GameObject& object) {
  if (object.IsDestroying()) return;
  object.MarkDestroying();
  pendingObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  // A transform is refused: it goes only with its whole object.
  if (component.IsDestroying() || &component == &component.gameObject().transform()) return;
  pendingComponents_.push_back(&component);
}

void Engine::FlushDestroys() {
  // Teardown callbacks may queue more destroys, so this repeats until both queues are empty.
  // Moving each queue out first keeps those additions away from the list being walked.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) c->gameObject().DetachNow(*c);
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get()) DestroyImmediate(*o);
  }
}

void Engine::DestroyTree(GameObject& object) {
  // Children first, last sibling first: the reverse of the order they were entered.
  auto children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyTree((*it)->gameObject());
  object.TearDown();
}

void Engine::DestroyImmediate(GameObject& object) {
  object.MarkDestroying();
  // Deactivation comes before teardown, while the subtree is still linked together.
  object.ApplyActivation(false);
  DestroyTree(object);
  // Unlink the root and free the whole subtree.
  Transform& t = object.transform();
  auto& siblings = t.Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
  std::vector<GameObject*> all;
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    all.push_back(&g);
    for (Transform* c : g.transform().children()) collect(c->gameObject());
  };
  collect(object);
  // collect lists parents before their children, so walking backwards frees the children first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* g = *it;
    g->transform().children_.clear();
    g->scene().Take(*g);  // unique_ptr dies here
  }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child is passed, since it is the root that sits in a scene's
  // root list.
  Transform* root = object.transform().root();
  if (&root->gameObject().scene() == &scenes.persistent()) return;
  auto& siblings = root->Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
  root->gameObject().MoveToScene(scenes.persistent());
  scenes.persistent().roots_.push_back(root);
}

GameObject* Engine::Find(std::string_view name) {
  for (Scene* s : scenes.AllScenes()) {
    GameObject* found = nullptr;
    s->ForEachObject([&](GameObject& g) {
      // The walk is not cut short, so the first match is kept and later ones are ignored.
      if (!found && g.activeInHierarchy() && g.name == name) found = &g;
    });
    if (found) return found;
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : scenes.AllScenes())
    s->ForEachObject([&](GameObject& g) {
      if (g.activeInHierarchy() && g.tag == tag) out.push_back(&g);
    });
  return out;
}

void Engine::RaiseApplicationPause(bool paused) {
  // Disabled and inactive behaviours are not listed, so they miss this call.
  behaviours.ForEach(kEveryPass, [&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::RaiseApplicationQuit() {
  behaviours.ForEach(kEveryPass, [](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace eng
