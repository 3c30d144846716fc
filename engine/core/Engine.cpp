/*
 * Keeps the behaviours that the frame passes walk, makes one engine current per thread, and
 * creates, finds and destroys game objects. Destruction has two stages: Destroy only queues, and
 * FlushDestroys later detaches components and tears down object trees. Lists that may change
 * during a walk are handled by leaving holes, copying, or moving the queue out first.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/RandomState.h"

namespace eng {

namespace {
thread_local Engine* g_current = nullptr;
}

// --- BehaviourList

size_t BehaviourList::ListOf(BehaviourPass pass) {
  // List 0 holds every behaviour; lists 1 to 3 hold those with the matching callback. Add and
  // Remove reach the same lists through kPasses[list - 1], so the two orders must agree.
  switch (pass) {
    case kFixedUpdatePass: return 1;
    case kUpdatePass: return 2;
    case kLateUpdatePass: return 3;
    default: return 0;
  }
}

uint32_t& BehaviourList::PlaceOf(const Behaviour* b, size_t list) {
  std::vector<uint32_t>& places = places_[list];
  const size_t slot = b->SlotIndex();
  // Grows on demand with zeros, so a place of 0 may mean "never listed"; Drop therefore checks the
  // pointer too. The reference is good only until the next growth.
  if (slot >= places.size()) places.resize(slot + 1);
  return places[slot];
}

void BehaviourList::Add(Behaviour* b) {
  for (size_t list = 0; list < lists_.size(); ++list) {
    if (list > 0 && !(b->passes() & kPasses[list - 1])) continue;
    PlaceOf(b, list) = static_cast<uint32_t>(lists_[list].size());
    lists_[list].push_back(b);
  }
}

void BehaviourList::Remove(Behaviour* b) {
  for (size_t list = 0; list < lists_.size(); ++list)
    if (list == 0 || (b->passes() & kPasses[list - 1])) Drop(list, b);
  // During a walk the holes stay, since closing them would shift entries under the walker's index.
  if (walking_ == 0) CloseHoles(true);
}

void BehaviourList::Drop(size_t list, Behaviour* b) {
  std::vector<Behaviour*>& items = lists_[list];
  const uint32_t at = PlaceOf(b, list);
  if (at >= items.size() || items[at] != b) return;
  items[at] = nullptr;
  ++holes_[list];
}

void BehaviourList::CloseHoles(bool onlyMostlyHoles) {
  for (size_t list = 0; list < lists_.size(); ++list) {
    std::vector<Behaviour*>& items = lists_[list];
    // With onlyMostlyHoles, a list of 10 with 5 holes is left alone (10 <= 10) and one with 6 is
    // packed down to 4. This spares a full pass on each removal. The order of the survivors is
    // kept.
    if (holes_[list] == 0 || (onlyMostlyHoles && holes_[list] * 2 <= items.size())) continue;
    size_t kept = 0;
    for (Behaviour* b : items) {
      if (!b) continue;
      PlaceOf(b, list) = static_cast<uint32_t>(kept);
      items[kept++] = b;
    }
    items.resize(kept);
    holes_[list] = 0;
  }
}

// --- Engine

Engine::Engine() : random(std::make_unique<RandomState>()), previous_(g_current) {
  g_current = this;
  detail::currentRegistry = &registry;
  loop.Attach(*this);
}

Engine::~Engine() {
  // Scenes go first, while this engine is still current, so teardown callbacks can still reach it
  // through Current().
  scenes.Shutdown();
  routines.Clear();
  tweens.Clear();
  g_current = previous_;
  detail::currentRegistry = previous_ ? &previous_->registry : nullptr;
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
  // Marked at once though freed later, so a second Destroy of the same object returns early.
  object.MarkDestroying();
  pendingObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  // The transform cannot be destroyed on its own; it goes with its object.
  if (component.IsDestroying() || &component == &component.gameObject().transform()) return;
  pendingComponents_.push_back(&component);
}

void Engine::FlushDestroys() {
  // Callbacks run here may queue further destroys, hence the loop until both queues are empty.
  // Each queue is moved out before it is walked, so those additions land in a fresh vector.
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
  // The whole tree is deactivated before any part of it is torn down, and nothing is freed until
  // all of it has been.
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
  // Parents were collected before their children, so walking backwards frees children first. Each
  // object's child list then holds only freed transforms and is cleared before the object itself
  // goes.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* g = *it;
    g->transform().children_.clear();
    g->scene().Take(*g);  // unique_ptr dies here
  }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // Acts on the topmost ancestor, so the whole tree moves. The early return keeps a root from
  // being entered twice in the persistent scene.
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
      // The visit goes on after a match, so the test on found keeps the first one. Inactive
      // objects are skipped.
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
  // kEveryPass selects the full list, so behaviours without any per-frame callback are told as
  // well.
  behaviours.ForEach(kEveryPass, [&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::RaiseApplicationQuit() {
  behaviours.ForEach(kEveryPass, [](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace eng
