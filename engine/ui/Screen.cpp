#include "engine/ui/Screen.h"

#include <cmath>

namespace eng::ui {

float CanvasScaler::ScaleFactor(glm::vec2 screenPixels) const {
  // Blending in log space keeps a half-way match symmetric: doubling width or height scales by the same amount.
  const float logW = std::log2(screenPixels.x / referenceResolution.x);
  const float logH = std::log2(screenPixels.y / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

void Screen::SetSize(glm::vec2 pixels) {
  if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;
  size_ = pixels;
}

Screen& GetScreen() { return Engine::Current().Module<Screen>(); }

}  // namespace eng::ui
