#pragma once
// Canvas: the root of a UI tree. Its RectTransform covers the screen's safe area; children lay out inside it.
// Canvases draw in ascending sortOrder (equal orders in scene order); hit-testing goes the other way.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

namespace eng::ui {

class Canvas final : public Component {
public:
  CanvasScaler scaler;  ///< defaults to 1080 x 1920 matching width, the same as the Screen's default
  int sortOrder = 0;

  /// Pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  /// The canvas in its own units: the screen's safe area divided by ScaleFactor (the whole screen without insets).
  Rect rect() const;
  /// The whole screen in this canvas's units, insets included.
  Rect screenRect() const;
  /// A pointer position in reference units (Screen scaling) converted to this canvas's units.
  glm::vec2 FromReference(glm::vec2 referencePoint) const;
};

}  // namespace eng::ui
