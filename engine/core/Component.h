#pragma once
// Component: anything attached to a GameObject. Behaviour adds the lifecycle callbacks game code overrides.
#include "engine/core/Object.h"

namespace eng {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
  ~Component() override = default;
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }

  /// Called by GameObject when the object becomes active in the hierarchy (after Awake) or inactive.
  virtual void HandleActivation(bool /*active*/) {}
  /// Called once the owner is about to be freed; components release engine resources here.
  virtual void HandleDestroy() {}
  /// This component as a behaviour, or null: what dynamic_cast<Behaviour*> says, without its search (physics asks
  /// for every component near each overlap every step).
  virtual Behaviour* AsBehaviour() { return nullptr; }

private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, kept here: behaviours reach it every frame
};

}  // namespace eng
