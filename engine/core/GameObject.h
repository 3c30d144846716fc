#pragma once
// GameObject: a named, tagged node that owns its components (the Transform first).
//
// Lifecycle, stated once for the whole engine:
//   - AddComponent on an object active in the hierarchy calls Awake, then OnEnable if the behaviour is enabled.
//     On an inactive object both wait until the object first becomes active.
//   - Start runs once, before the first FixedUpdate or Update the behaviour receives (frame phases 3 and 4).
//   - SetActive walks the subtree parent-first: OnEnable on activation, OnDisable on deactivation. Deactivation
//     stops the routines of the subtree's behaviours; merely disabling a behaviour does not.
//   - Destroy marks the object and its subtree; at the end of the frame each gets OnDisable (if it was active),
//     then OnDestroy, children before parents, and only then do Refs to them read as null.
//   - Behaviours added or enabled during a pass of Update (or any other pass) receive that callback from the
//     next pass on.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class Behaviour;

class GameObject final : public Object {
public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  /// Adds a component; see the lifecycle rules above for when Awake and OnEnable run.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) raw->passes_ = PassesOf<T>();
    Attach(std::move(component));
    return raw;
  }
  /// The first component that is a T and not being destroyed, or null. Answers are kept until the components
  /// change: Updates ask their objects for the same few types every frame.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    if (lookupEpoch_ != componentEpoch_) {
      lookups_.clear();
      lookupEpoch_ = componentEpoch_;
    }
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
        found = t;
        break;
      }
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  /// Depth-first, this object first. includeInactive=false skips inactive objects.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Recomputes activeInHierarchy for this subtree and raises the lifecycle callbacks that follow from it.
  void RefreshActivation();

private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void MoveToScene(Scene& target);
  void ApplyActivation(bool active);
  void MarkDestroying();
  void TearDown();
  void DetachNow(Component& component);
  void NextComponentEpoch();

  Scene* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool forcedInactive_ = false;  // being torn down
  size_t sceneSlot_ = 0;         // index in the owning scene's object table
  // Moves on whenever a component is added, removed or marked for destruction; GetComponent's answers are kept
  // for one epoch.
  uint32_t componentEpoch_ = 1;
  struct Lookup {
    const std::type_info* type;
    void* found;  // a T* for that type, or null
  };
  mutable std::vector<Lookup> lookups_;
  mutable uint32_t lookupEpoch_ = 0;
};

}  // namespace eng
