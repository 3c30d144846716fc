#pragma once
// TransformExtension: small operations on scene objects' transforms and their children.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace GGame {

class TransformExtension {
public:
  TransformExtension() = delete;

  /// Destroys (at the end of the frame) the object of every direct child.
  static void DestroyChildren(eng::Transform& trans);
  /// The direct children, copied, so the caller may re-parent or destroy them while walking the list.
  static std::vector<eng::Transform*> GetChildren(const eng::Transform& t);
  /// root and every descendant, depth first from a stack: a node's children come out last child first.
  static std::vector<eng::Transform*> GetAllChildren(eng::Transform& root);

  static void MatchLocal(eng::Transform& trans, const eng::Transform& other);
  /// Copies world position and rotation; with scale, other's world scale becomes the local scale.
  static void MatchWorld(eng::Transform& trans, const eng::Transform& other, bool scale);

  /// A template: builds its object tree under the given parent (same shape as the game's Prefab).
  using Template = std::function<eng::GameObject*(eng::Transform* parent)>;
  /// Builds a copy of a template under parent, keeping the template's local placement; renames it when a name is
  /// given. Null when the template makes nothing.
  static eng::GameObject* AddChildFromPrefab(eng::Transform& parent, const Template& prefab,
                                             const std::optional<std::string>& name = std::nullopt);

  static void SetWorldX(eng::Transform& t, float x);
  static void SetWorldY(eng::Transform& t, float y);
  static void SetWorldZ(eng::Transform& t, float z);
  static void SetLocalX(eng::Transform& t, float x);
  static void SetLocalY(eng::Transform& t, float y);
  static void SetLocalZ(eng::Transform& t, float z);
  static void SetScaleX(eng::Transform& t, float x);
  static void SetScaleY(eng::Transform& t, float y);
  static void SetScaleZ(eng::Transform& t, float z);
  static void SetLocalXOffset(eng::Transform& t, float dx);
  static void SetLocalYOffset(eng::Transform& t, float dy);
  static void SetLocalZOffset(eng::Transform& t, float dz);
  static void SetWorldXOffset(eng::Transform& t, float dx);
  static void SetWorldYOffset(eng::Transform& t, float dy);
  static void SetWorldZOffset(eng::Transform& t, float dz);

  static void SetAnchoredPosX(eng::ui::RectTransform& t, float x);
  static void SetAnchoredPosY(eng::ui::RectTransform& t, float y);
  static void SetAnchoredPosYOffset(eng::ui::RectTransform& t, float dy);

  /// "/" followed by the names from the root down, joined by "/" ("/Island/Stop1/Zone").
  static std::string GetPath(const eng::Transform& current);
};

}  // namespace GGame
