#pragma once
// Screen: the window's size in pixels and the default scaling from pixels to canvas reference units.
// The window sets the size on start-up and on every resize; headless runs keep the reference size.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace eng::ui {

/// How a canvas maps its reference resolution onto the screen.
struct CanvasScaler {
  glm::vec2 referenceResolution{1080.0f, 1920.0f};  ///< portrait phone layout
  float matchWidthOrHeight = 0.0f;                  ///< 0 matches width, 1 matches height, between blends (log scale)

  /// Pixels per canvas unit on a screen of `screenPixels`.
  float ScaleFactor(glm::vec2 screenPixels) const;
};

class Screen final : public EngineModule {
public:
  explicit Screen(Engine&) {}

  /// Window size in pixels (the units mouse events use). Non-positive sizes are ignored.
  void SetSize(glm::vec2 pixels);
  glm::vec2 size() const { return size_; }
  int width() const { return static_cast<int>(size_.x); }
  int height() const { return static_cast<int>(size_.y); }

  /// Scaling of canvases that keep the default scaler; pointer positions are in these units.
  CanvasScaler scaler;
  float ScaleFactor() const { return scaler.ScaleFactor(size_); }
  /// The screen measured in reference units (1080 x 1920 on any 9:16 window when matching width).
  glm::vec2 referenceSize() const { return size_ / ScaleFactor(); }
  /// Pixel position (origin lower-left, y up) to reference units.
  glm::vec2 ToReference(glm::vec2 pixels) const { return pixels / ScaleFactor(); }

private:
  glm::vec2 size_{1080.0f, 1920.0f};
};

/// The current engine's screen.
Screen& GetScreen();

}  // namespace eng::ui
