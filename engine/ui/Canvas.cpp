/*
 * Pixel sizes divide by this canvas's own factor to become canvas units, while reference points go
 * through pixels first, using the Screen's factor and then this one.
 */
#include "engine/ui/Canvas.h"

namespace eng::ui {

float Canvas::ScaleFactor() const { return scaler.ScaleFactor(GetScreen().size()); }

Rect Canvas::rect() const {
  const Rect safe = GetScreen().safeArea();
  return Rect{safe.min / ScaleFactor(), safe.size / ScaleFactor()};
}

Rect Canvas::screenRect() const { return Rect{{0.0f, 0.0f}, GetScreen().size() / ScaleFactor()}; }

glm::vec2 Canvas::FromReference(glm::vec2 referencePoint) const {
  return referencePoint * GetScreen().ScaleFactor() / ScaleFactor();
}

}  // namespace eng::ui
