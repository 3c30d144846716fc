#pragma once
// WindowedRun: the game in a real window. Opens the window with its renderer, the audio device, the game
// controllers and the debug overlay; each frame hands the polled platform events to the overlay and the input
// module, steps the loop on the real clock (--fast: the fixed frame time, back to back) and draws. Closing the window ends the run with status 0.
//
// With a screenshot asked for (--screenshot PATH --at S, with or without --headless) nobody watches: the window
// stays hidden, sound stays silent, frames run back to back at the fixed frame time without drawing, and the frame at game time S is
// rendered offscreen and written as a PNG.
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"

union SDL_Event;
namespace eng::render {
class Window;
}
namespace debug {
class DebugOverlay;
}

namespace app {

class WindowedRun {
public:
  /// Opens everything the window needs; call before the first scene loads so clips and the UI size are right.
  /// Null with `error` set when the window or its GL context cannot be made.
  static std::unique_ptr<WindowedRun> Open(eng::Engine& engine, const Options& options, std::string& error);
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;

  /// Runs frames until the window closes or `shouldQuit` holds; returns the process exit status.
  int Run(const std::function<bool()>& shouldQuit);

private:
  WindowedRun(eng::Engine& engine, const Options& options);
  bool Init(std::string& error);
  bool screenshotMode() const { return !options_.screenshotPath.empty(); }
  /// Sends one platform event to the overlay, and to the game unless the overlay took it.
  void Dispatch(const SDL_Event& event);
  int RunInteractive(const std::function<bool()>& shouldQuit);
  int RunToScreenshot(const std::function<bool()>& shouldQuit);
  /// Shortest wall time between two frames: a little under the display's refresh period, so a frame clock
  /// without vsync never outruns the display while a working vsync still sets the pace.
  double MinimumFrameSeconds() const;

  eng::Engine& engine_;
  const Options& options_;
  std::unique_ptr<eng::render::Window> window_;
  std::unique_ptr<debug::DebugOverlay> overlay_;
  bool controllers_ = false;
};

}  // namespace app
