#pragma once
// DebugOverlay: the testers' overlay drawn with Dear ImGui over the window's frame: the options page and the
// game state window. Hidden at start; F1 or a three-finger tap shows and hides it. While shown it takes the pointer and
// keyboard events that land on its windows, so they do not also steer the game.
//
// Lifetime: create after the window's GL context and destroy before it (one overlay per process: ImGui's
// platform backends keep global state).
#include <memory>
#include <string>

#include "debug/OptionsWindow.h"
#include "debug/OverlayToggle.h"
#include "debug/StateWindow.h"

namespace eng::render {
class Window;
}
namespace GGame {
class SROptions;
class Tutorial;
}  // namespace GGame

namespace debug {

class DebugOverlay {
public:
  /// Sets up ImGui on the window's current context; null with `error` set when its GL backend cannot start.
  static std::unique_ptr<DebugOverlay> Create(eng::render::Window& window, std::string& error);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;

  /// Reads one platform event; true when the overlay used it and the game should not see it.
  bool HandleEvent(const SDL_Event& event);
  /// Draws the overlay into the bound framebuffer when shown; call after the frame, before the swap. tutorial:
  /// the running game's, null before one is composed.
  void Draw(const GGame::Tutorial* tutorial);
  bool visible() const { return visible_; }

private:
  DebugOverlay() = default;
  bool Init(eng::render::Window& window, std::string& error);

  OverlayToggle toggle_;
  OptionsWindow optionsWindow_;
  StateWindow stateWindow_;
  GGame::SROptions* options_ = nullptr;  // handed over by SROptions::OnStartup
  bool visible_ = false;
  bool platformReady_ = false, rendererReady_ = false;
};

}  // namespace debug
