#pragma once
// RectTransform: the layout rectangle of a UI element, a component beside the object's Transform.
// The Transform supplies the hierarchy, the active state and the local scale (x, y scale the element and its
// children around its pivot); position and size come from anchors, pivot, anchoredPosition and sizeDelta.
// Rectangles are in canvas units, origin lower-left, y up.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

class Canvas;

class RectTransform final : public Component {
public:
  glm::vec2 anchorMin{0.5f};         ///< fraction of the parent rect for the lower-left anchor
  glm::vec2 anchorMax{0.5f};         ///< fraction of the parent rect for the upper-right anchor
  glm::vec2 pivot{0.5f};             ///< fraction of this rect that anchoredPosition places
  glm::vec2 anchoredPosition{0.0f};  ///< pivot offset from the anchors' reference point, in parent units
  glm::vec2 sizeDelta{100.0f};       ///< size minus the anchors' span
  /// Covers the whole screen whatever the anchors say, the safe area's insets included (a pop-up's backdrop dims
  /// what lies under a notch too).
  bool coversScreen = false;

  /// Offset of the lower-left corner from the lower-left anchor.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /// Offset of the upper-right corner from the upper-right anchor.
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void setOffsetMin(glm::vec2 offset);
  void setOffsetMax(glm::vec2 offset);
  /// Fills the parent: anchors at the corners, zero offsets.
  void Stretch();
  void SetSizeWithCurrentAnchors(glm::vec2 size);

  /// Placement of a rect's local space in canvas units: canvasPoint = origin + scale * localPoint.
  struct Frame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 Map(glm::vec2 local) const { return origin + scale * local; }
  };
  /// The element's rectangle in canvas units (scale included). An element outside any canvas lays out
  /// against the screen in reference units.
  Rect ScreenRect() const;
  /// The four corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  std::array<glm::vec2, 4> GetWorldCorners() const;
  /// The pivot's position in canvas units; setting it moves anchoredPosition.
  glm::vec2 position() const;
  void setPosition(glm::vec2 canvasPoint);
  /// The canvas this element belongs to, or null.
  Canvas* canvas() const;

  /// Frame and local rect of this element (used by layout walkers that go top-down).
  struct Placement {
    Frame frame;
    Rect local;
  };
  Placement Place() const;
  Placement PlaceUnder(const Placement& parent) const;
};

/// The RectTransform of an object, added on first use.
RectTransform& RectOf(GameObject& object);

}  // namespace eng::ui
