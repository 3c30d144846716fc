/*
 * Works out a canvas's scale, its rectangle and pointer positions in its own units.
 */
#include "engine/ui/Canvas.h"

namespace eng::ui {

float Canvas::ScaleFactor() const { return scaler.ScaleFactor(GetScreen().size()); }

Rect Canvas::rect() const { return Rect{{0.0f, 0.0f}, GetScreen().size() / ScaleFactor()}; }

// Goes by way of pixels: 100 with a screen factor of 0.5 and a canvas factor of 0.25 becomes 200.
glm::vec2 Canvas::FromReference(glm::vec2 referencePoint) const {
  return referencePoint * GetScreen().ScaleFactor() / ScaleFactor();
}

}  // namespace eng::ui
