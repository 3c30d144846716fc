#pragma once
// ObjectPool: keeps spawned copies of templates for reuse instead of destroying and rebuilding them.
//
// Copies are grouped by a pool name (usually the template's). Spawn reactivates a parked copy of that pool or
// builds a new one; Despawn deactivates a copy and parks it. The pool holds Refs only: a parked copy destroyed
// with its scene is simply forgotten. Reach it through eng::Engine::Module<ObjectPool>(). Main thread only.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace GGame {

class ObjectPool final : public eng::EngineModule {
public:
  using Factory = std::function<eng::GameObject*(eng::Transform* parent)>;  ///< the game's Prefab shape

  explicit ObjectPool(eng::Engine&) {}

  /// A live copy of pool `name`, active, under parent (a parked copy keeps its local placement).
  /// Null when no copy is parked and the factory makes nothing.
  eng::GameObject* Spawn(const std::string& name, const Factory& factory, eng::Transform* parent = nullptr);
  /// Deactivates object and parks it in the pool it was spawned from; objects not spawned here are destroyed.
  void Despawn(eng::GameObject& object);
  /// Parked copies of pool name that are still alive.
  int ParkedCount(const std::string& name);

private:
  std::vector<eng::Ref<eng::GameObject>>& Parked(const std::string& name);
  std::unordered_map<std::string, std::vector<eng::Ref<eng::GameObject>>> parked_;
  std::unordered_map<uint32_t, std::pair<uint32_t, std::string>> origin_;  // slot -> (generation, pool name)
};

}  // namespace GGame
