#pragma once
// CUtils: assorted helpers for devices, random signs, wrapping list neighbours and object trees.

#include "framework/utils/DeviceInfo.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <iterator>
#include <list>
#include <vector>

namespace eng {
class GameObject;
class Routine;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace GGame {

class CUtils {
public:
  CUtils() = delete;

  /// A routine (start it on a behaviour) that moves the group's alpha from its value now towards alpha by
  /// elapsed / duration at the end of every frame, and sets alpha exactly once duration has passed.
  /// It ends early, quietly, when the group is destroyed.
  static eng::Routine FadeIn(eng::Ref<eng::ui::CanvasGroup> group, float alpha, float duration);
  /// The same routine as FadeIn.
  static eng::Routine FadeOut(eng::Ref<eng::ui::CanvasGroup> group, float alpha, float duration);
  /// Replaces the image's alpha.
  static void SetOpacity(eng::ui::Image& image, float opacity);
  static void SetOpacity(eng::render::SpriteRenderer& sprite, float opacity);
  /// The opacity of the object's sprite and of its direct children's sprites, where they have one.
  static void SetSpriteOpacityWithChildren(eng::GameObject& go, float opacity);

  /// The device model, lower-cased and trimmed, starts with "ipad".
  static bool IsIpad(const DeviceInfo& device = DeviceInfo::Current());
  /// Uniform in [min, max] (engine random generator), negated when a second uniform draw is below 0.5.
  static float RandomWithSign(float min, float max);
  /// root and all its descendants, depth first, parents before children in sibling order.
  static std::vector<eng::GameObject*> GetAllGameObjects(eng::GameObject& root);

  /// The element after node, wrapping from the last to the first. node must be an element of list.
  template <class T>
  static typename std::list<T>::iterator Next(std::list<T>& list, typename std::list<T>::iterator node) {
    auto next = std::next(node);
    return next == list.end() ? list.begin() : next;
  }
  /// The element before node, wrapping from the first to the last. node must be an element of list.
  template <class T>
  static typename std::list<T>::iterator Previous(std::list<T>& list, typename std::list<T>::iterator node) {
    return node == list.begin() ? std::prev(list.end()) : std::prev(node);
  }
};

}  // namespace GGame
