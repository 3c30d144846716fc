#include "engine/ui/Screen.h"

#include <algorithm>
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
  size_ = window_ = pixels;
  origin_ = {0.0f, 0.0f};
}

void Screen::FitWindow(glm::vec2 windowPixels) {
  if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f) return;
  // Whole pixels, so the game's edges and the bars meet on pixel borders.
  const float aspect = scaler.referenceResolution.x / scaler.referenceResolution.y;
  const float width = std::min(windowPixels.x, std::round(windowPixels.y * aspect));
  size_ = {width, windowPixels.y};
  window_ = windowPixels;
  origin_ = {std::floor((windowPixels.x - width) * 0.5f), 0.0f};
}

bool Screen::Contains(glm::vec2 windowPixels) const {
  const glm::vec2 p = windowPixels - origin_;
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= size_.x && p.y <= size_.y;
}

void Screen::SetSafeInsets(SafeInsets insets) {
  insets_ = {std::max(0.0f, insets.left), std::max(0.0f, insets.right), std::max(0.0f, insets.top),
             std::max(0.0f, insets.bottom)};
}

// A bar beside the game already keeps it clear of the window's side insets, up to the bar's width.
Rect Screen::safeArea() const {
  const float right = window_.x - origin_.x - size_.x;
  const glm::vec2 low{std::max(0.0f, insets_.left - origin_.x), insets_.bottom};
  const glm::vec2 high{std::max(0.0f, insets_.right - right), insets_.top};
  return Rect{low, glm::max(size_ - low - high, glm::vec2(1.0f))};
}

Screen& GetScreen() { return Engine::Current().Module<Screen>(); }

}  // namespace eng::ui
