#pragma once
// Prefab: a template is a function that builds its object tree with its editor values, not a clone.
#include <functional>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace GGame {

/// Builds one copy of a template under parent (null: a root of the active scene) and returns its root.
using Prefab = std::function<eng::GameObject*(eng::Transform* parent)>;

}  // namespace GGame
