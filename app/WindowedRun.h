#pragma once
// WindowedRun: the game in a real window. Opens the window with its renderer, the audio device, the game
// controllers and the debug overlay; each frame hands the polled platform events to the overlay and the input
// module, steps the loop on the real clock (--fast: the fixed frame time, back to back) and draws. Closing the window ends the run with status 0.
//
// With a screenshot asked for (--screenshot PATH --at S, with or without --headless) nobody watches: the window
// stays hidden, sound stays silent, frames run back to back at the fixed frame time without drawing, and the frame
// at unscaled game time S (a pause does not stop it) is rendered offscreen and written as a PNG.
//
// The frame loop itself is the platform's: DesktopFrameLoop.cpp runs it on the real clock, WebFrameLoop.cpp hands it
// to the browser's animation frames.
//
// Interactive runs time every frame: the wall time between frames, the logic (the frame step without its
// drawing) and the drawing (collecting, GL calls, overlay and swap). Every minute of game time a log line gives
// the count, mean, p95 and max of each (and the draw calls and instances of its last frame); the run's whole
// summary is logged when it ends. Timings stay out of the trace, which must match between runs.
#include <array>
#include <cstdint>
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

/// Frame times of a stretch of frames, in milliseconds. Keeps counts per 0.05 ms, not the samples, so a long
/// run costs no more memory than a short one.
class FrameTimes {
public:
  void Add(double intervalMs, double logicMs, double drawMs);
  uint64_t frames() const { return interval_.count; }
  /// One line: frames, then mean / p95 / max of each series.
  std::string Describe() const;
  void Clear();

private:
  static constexpr double kBinMs = 0.05;
  static constexpr size_t kBins = 4000;  // up to 200 ms; longer frames count in the last bin (max stays exact)
  struct Series {
    std::array<uint32_t, kBins> bins{};
    uint64_t count = 0;
    double sum = 0, max = 0;
    void Add(double ms);
    double Mean() const { return count ? sum / static_cast<double>(count) : 0.0; }
    double P95() const;  ///< upper edge of the bin holding the 95th percentile
  };
  std::array<std::pair<const char*, const Series*>, 3> Named() const {
    return {{{"interval", &interval_}, {"logic", &logic_}, {"draw", &draw_}}};
  }
  Series interval_, logic_, draw_;
};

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
  /// Wraps the render hook so each frame's drawing is timed (the renderer may drop the hook when it shuts down).
  void TimeDrawing();
  /// Adds one frame to the summaries; logs each minute of game time.
  void RecordFrame(double intervalMs, double stepMs);
  /// Logs the frame times of the minute just ended, with the scene's size in its last frame.
  void LogMinute() const;
  /// Shortest wall time between two frames: a little under the display's refresh period, so a frame clock
  /// without vsync never outruns the display while a working vsync still sets the pace.
  double MinimumFrameSeconds() const;

  eng::Engine& engine_;
  const Options& options_;
  std::unique_ptr<eng::render::Window> window_;
  std::unique_ptr<debug::DebugOverlay> overlay_;
  bool controllers_ = false;
  double drawMs_ = 0;  ///< drawing time of the frame being stepped
  FrameTimes run_, minute_;
  double minuteStarts_ = 0, minuteEnds_ = 0;  ///< game times of `minute_`; it is logged at its end
};

}  // namespace app
