#pragma once
// Screen: the game's screen in pixels and the default scaling from pixels to canvas reference units.
// The window fits the game's screen into itself on start-up and on every resize (FitWindow): a window wider than the
// reference aspect shows the portrait game whole, centred between bars; headless runs keep the reference size.
// Canvases lay out inside the safe area: the screen less what a notch or a home bar covers.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

/// How a canvas maps its reference resolution onto the screen.
struct CanvasScaler {
  glm::vec2 referenceResolution{1080.0f, 1920.0f};  ///< portrait phone layout
  float matchWidthOrHeight = 0.0f;                  ///< 0 matches width, 1 matches height, between blends (log scale)

  /// Pixels per canvas unit on a screen of `screenPixels`.
  float ScaleFactor(glm::vec2 screenPixels) const;
};

/// Window pixels a notch, rounded corners or a home bar take at each edge.
struct SafeInsets {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class Screen final : public EngineModule {
public:
  explicit Screen(Engine&) {}

  /// The game's screen in pixels, filling a window of the same size. Non-positive sizes are ignored.
  void SetSize(glm::vec2 pixels);
  /// Fits the game's screen into a window of `windowPixels` (the units mouse events use): as tall as the window and
  /// no wider than the reference aspect, centred. Non-positive sizes are ignored.
  void FitWindow(glm::vec2 windowPixels);
  /// Lower-left corner of the game's screen inside the window, window pixels (origin lower-left, y up).
  glm::vec2 origin() const { return origin_; }
  glm::vec2 windowSize() const { return window_; }
  /// Whether a window pixel (origin lower-left, y up) lies on the game's screen rather than on a bar.
  bool Contains(glm::vec2 windowPixels) const;
  /// Insets of the window the UI keeps clear of; negative values count as 0.
  void SetSafeInsets(SafeInsets insets);
  /// The part of the game's screen clear of the window's insets, in pixels of the game's screen (origin lower-left).
  Rect safeArea() const;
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
  /// Window pixel (origin lower-left, y up) to reference units of the game's screen.
  glm::vec2 WindowToReference(glm::vec2 windowPixels) const { return ToReference(windowPixels - origin_); }

private:
  glm::vec2 size_{1080.0f, 1920.0f};
  glm::vec2 window_{1080.0f, 1920.0f};
  glm::vec2 origin_{0.0f, 0.0f};
  SafeInsets insets_;
};

/// The current engine's screen.
Screen& GetScreen();

}  // namespace eng::ui
