// The web build's frame loop: the browser's animation frame callback runs one frame (under --fast, as many
// fixed-time frames as fit in a slice of the animation frame, drawing only the last). The desktop build's loop
// is DesktopFrameLoop.cpp.
//
// Handing the loop to the browser unwinds the C++ stack (emscripten_set_main_loop never returns), running the
// destructors of whatever lives on it: the loop keeps its own copies, and WebMain keeps the game on the heap.
#include <emscripten.h>

#include <spdlog/spdlog.h>

#include "app/WindowedRun.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

namespace app {
namespace {

// Under --fast, fixed-time frames run back to back for this long per animation frame; the page stays responsive.
constexpr double kFastSliceMs = 12.0;

}  // namespace

int WindowedRun::RunInteractive(const std::function<bool()>& shouldQuit) {
  struct Loop {
    WindowedRun* run;
    std::function<bool()> shouldQuit;
    double last;
    bool draw = true;  ///< false for the fixed-time frames of a --fast slice before its last one
  };
  static Loop loop{this, shouldQuit, emscripten_get_now()};
  engine_.loop.hooks.render = [draw = std::move(engine_.loop.hooks.render)] {
    if (loop.draw) draw();
  };
  emscripten_set_main_loop_arg(
      [](void* arg) {
        Loop& l = *static_cast<Loop*>(arg);
        WindowedRun& run = *l.run;
        if (l.shouldQuit() || !run.window_->PollEvents([&run](const SDL_Event& event) { run.Dispatch(event); })) {
          emscripten_cancel_main_loop();
          l.draw = true;  // the page keeps showing where the run ended, also after undrawn --fast frames
          if (run.engine_.loop.hooks.render) run.engine_.loop.hooks.render();
          spdlog::info("window: run ended; {}", run.run_.Describe());
          return;
        }
        const double start = emscripten_get_now();
        const double wallMs = start - l.last;
        l.last = start;
        if (run.window_->paused()) return;  // the clock stops with the drawing; no catch-up frame on resume
        const Options& options = run.options_;
        const bool fixedClock = options.fast || !options.recordPath.empty() || !options.replayPath.empty();
        const double sliceEnds = start + kFastSliceMs;
        for (double frameStart = start;; frameStart = emscripten_get_now()) {
          l.draw = !options.fast || frameStart >= sliceEnds;
          run.engine_.loop.Step(static_cast<float>(fixedClock ? options.frameTime : wallMs / 1000.0));
          run.RecordFrame(l.draw ? wallMs : 0.0, emscripten_get_now() - frameStart);
          if (l.draw || l.shouldQuit()) break;
        }
        // Game time and frame count for the page (tests wait on them, never on the wall clock).
        EM_ASM({ Module.crowdClock = ({t : $0, frames : $1}); }, eng::Time::timeAsDouble(),
               static_cast<double>(eng::Time::frameCount()));
      },
      &loop, 0, true);
  return 0;  // not reached: the browser owns the loop from here
}

}  // namespace app
