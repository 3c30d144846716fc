// The desktop build's frame loop: the window's own loop on the real clock, sleeping to the display's pace. The
// web build's frames come from the browser instead (WebFrameLoop.cpp).
#include <SDL2/SDL.h>

#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

#include "app/HeapUse.h"
#include "app/WindowedRun.h"
#include "engine/render/Window.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// While hidden or minimised, look for events this often instead of spinning.
constexpr int kPausedWaitMs = 100;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int WindowedRun::RunInteractive(const std::function<bool()>& shouldQuit) {
  const auto minimumFrame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(MinimumFrameSeconds()));
  auto last = Clock::now() - minimumFrame;
  const auto dispatch = [this](const SDL_Event& event) { Dispatch(event); };
  while (!shouldQuit()) {
    if (!window_->PollEvents(dispatch)) break;
    if (window_->paused()) {  // the clock stops with the drawing; no catch-up frame on resume
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      last = Clock::now() - minimumFrame;
      continue;
    }
    const auto start = Clock::now();
    const double wall = std::chrono::duration<double>(start - last).count();
    last = start;
    // Recorded and replayed sessions step by the fixed frame time so they match frame for frame.
    const bool fixedClock = options_.fast || !options_.recordPath.empty() || !options_.replayPath.empty();
    engine_.loop.Step(static_cast<float>(fixedClock ? options_.frameTime : wall));
    RecordFrame(wall * 1000.0, MillisecondsBetween(start, Clock::now()));
    if (!options_.fast) std::this_thread::sleep_until(start + minimumFrame);
  }
  if (minute_.frames() > 0) LogMinute();
  spdlog::info("window: {}", window_->closed() ? "closed" : "run ended");
  spdlog::info("window: {}", run_.Describe());
  spdlog::info("window: memory: {}", HeapUse::Describe());
  return 0;
}

}  // namespace app
