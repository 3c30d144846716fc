#pragma once
// Scene: owns its GameObjects and the order of its root objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene {
public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  /// Creates an active object, a root of this scene or a child of parent (which must live in this scene).
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  /// Calls fn for every object of the scene, parents before children, in sibling order.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  std::unique_ptr<GameObject> Take(GameObject& object);
  void Give(std::unique_ptr<GameObject> object);
  void DestroyAllNow();

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace eng
