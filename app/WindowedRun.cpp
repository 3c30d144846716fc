/*
 * Brings up the window with what depends on it, gathers frame-time statistics and steps the frames
 * of a screenshot run. Open builds the object and lets Init do the work that can fail; Run then
 * chooses between the screenshot loop here and the platform's interactive loop. The wrapped render
 * hook adds its time to drawMs_, which RecordFrame subtracts from the step time and resets, so it
 * has to run once after each interactive step. Its figures go into one histogram for the whole run
 * and one for the current minute.
 */
#include "app/WindowedRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <spdlog/spdlog.h>

#include "app/GameLinks.h"
#include "debug/DebugOverlay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFallbackRefreshHz = 60;
// Game seconds covered by each logged frame-time line.
constexpr double kFrameReportSeconds = 60.0;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The composed game's tutorial for the state window; null before a game is composed.
const GGame::Tutorial* RunningTutorial() {
  const auto& models = GameLinks::Process().models;
  return models ? &models->tutorial : nullptr;
}

}  // namespace

void FrameTimes::Series::Add(double ms) {
  // Clamped before the cast, since a negative or huge double has no valid size_t value. 16.72 ms
  // gives 334.4 and lands in bin 334; 250 ms gives 5000 and lands in the last bin, 3999.
  const auto bin = static_cast<size_t>(std::clamp(ms / kBinMs, 0.0, static_cast<double>(kBins - 1)));
  ++bins[bin];
  ++count;
  sum += ms;
  max = std::max(max, ms);
}

double FrameTimes::Series::P95() const {
  // In whole numbers: 20 samples give 1999 / 100 = 19, and 10 samples give 1049 / 100 = 10. No
  // samples give rank 0, and the result is then max, which is 0.
  const uint64_t rank = (count * 95 + 99) / 100;  // the sample at 95 % of the count, rounded up
  uint64_t seen = 0;
  // The upper edge can lie above every sample, so max caps it: a lone 16.72 ms frame has the edge
  // 16.75 but reports 16.72.
  for (size_t bin = 0; bin < kBins; ++bin)
    if ((seen += bins[bin]) >= rank && rank > 0) return std::min(max, static_cast<double>(bin + 1) * kBinMs);
  return max;
}

void FrameTimes::Add(double intervalMs, double logicMs, double drawMs) {
  interval_.Add(intervalMs);
  logic_.Add(logicMs);
  draw_.Add(drawMs);
}

void FrameTimes::Clear() { *this = FrameTimes(); }

std::string FrameTimes::Describe() const {
  std::string line = fmt::format("{} frames, ms mean/p95/max:", frames());
  for (const auto& [name, series] : Named())
    line += fmt::format(" {} {:.2f}/{:.2f}/{:.2f}", name, series->Mean(), series->P95(), series->max);
  return line;
}

// Both arguments are kept by reference and must outlive the run.
WindowedRun::WindowedRun(eng::Engine& engine, const Options& options) : engine_(engine), options_(options) {}

std::unique_ptr<WindowedRun> WindowedRun::Open(eng::Engine& engine, const Options& options, std::string& error) {
  // The constructor is private, so make_unique cannot reach it. If Init fails, the destructor
  // cleans up whatever part was already opened.
  std::unique_ptr<WindowedRun> run(new WindowedRun(engine, options));
  if (!run->Init(error)) return nullptr;
  return run;
}

WindowedRun::~WindowedRun() {
  overlay_.reset();
  window_.reset();  // the renderer lets go of its GL objects while the context still exists
  // Only paired with a successful start, because SDL counts the users of a subsystem.
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowedRun::Init(std::string& error) {
  // Vsync is off under --fast, where waiting for the display would hold back the frames.
  window_ = eng::render::Window::Create({.width = options_.windowWidth,
                                         .height = options_.windowHeight,
                                         .vsync = !options_.fast,
                                         .hidden = screenshotMode()},
                                        error);
  if (!window_) return false;
  engine_.Module<eng::ui::Screen>().SetSafeInsets(options_.safeArea);
  eng::render::Renderer& renderer = engine_.Module<eng::render::Renderer>();
  if (!renderer.Init({}, error)) return false;
  if (screenshotMode()) return true;  // no drawing until the shot, no sound, no overlay

  renderer.AttachTo(*window_);
  // Wraps the render hook that is set at this moment; one installed later would replace the
  // wrapper, and the drawing time would stay 0.
  TimeDrawing();
  // From here on a failure only costs a feature and is logged; the run goes on without controllers
  // or overlay.
  controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllers_) spdlog::warn("window: game controllers unavailable ({})", SDL_GetError());
  engine_.Module<eng::AudioEngine>().OpenDevice();
  std::string overlayError;
  overlay_ = debug::DebugOverlay::Create(*window_, overlayError);
  if (!overlay_) spdlog::warn("window: debug overlay unavailable ({})", overlayError);
  else renderer.overlay = [this] { overlay_->Draw(RunningTutorial()); };
  return true;
}

void WindowedRun::TimeDrawing() {
  engine_.loop.hooks.render = [this, draw = std::move(engine_.loop.hooks.render)] {
    const auto start = Clock::now();
    draw();
    drawMs_ += MillisecondsBetween(start, Clock::now());
  };
}

void WindowedRun::RecordFrame(double intervalMs, double stepMs) {
  // The step includes the drawing: a 9 ms step with 4 ms of drawing leaves 5 ms of logic. The
  // floor of 0 covers small differences between the clocks behind the two figures.
  const double logicMs = std::max(0.0, stepMs - drawMs_);
  run_.Add(intervalMs, logicMs, drawMs_);
  minute_.Add(intervalMs, logicMs, drawMs_);
  drawMs_ = 0;
  if (eng::Time::timeAsDouble() < minuteEnds_) return;
  // minuteEnds_ is 0 on the first call, which opens the first minute without logging; that frame
  // counts in run_ only. Logging must come before the clear and the new start time, since
  // LogMinute reads both.
  if (minuteEnds_ > 0) LogMinute();
  minute_.Clear();
  // Counted from the current time, not the planned end: a minute closed at 60.5 s is followed by
  // one that ends at 120.5 s.
  minuteStarts_ = eng::Time::timeAsDouble();
  minuteEnds_ = minuteStarts_ + kFrameReportSeconds;
}

void WindowedRun::LogMinute() const {
  const eng::render::FrameStats& last = engine_.Module<eng::render::Renderer>().stats();
  spdlog::info("window: {:.0f}-{:.0f} s: {}; last frame {} draw calls, {} instances", minuteStarts_,
               eng::Time::timeAsDouble(), minute_.Describe(), last.drawCalls, last.instances);
}

void WindowedRun::Dispatch(const SDL_Event& event) {
  // The overlay comes first, so it still works during a replay, and an event it takes does not
  // reach the game.
  if (overlay_ && overlay_->HandleEvent(event)) return;
  if (!options_.replayPath.empty()) return;  // a replay's input comes from its file alone
  engine_.Module<eng::input::Input>().Feed(event);
}

double WindowedRun::MinimumFrameSeconds() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_->handle());
  // A failed query or a refresh rate of 0, SDL's value for unknown, falls back to 60 Hz.
  const int hz = (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
                     ? mode.refresh_rate
                     : kFallbackRefreshHz;
  // At 60 Hz this is about 15.8 ms against a period of 16.7 ms.
  return 0.95 / hz;
}

int WindowedRun::Run(const std::function<bool()>& shouldQuit) {
  return screenshotMode() ? RunToScreenshot(shouldQuit) : RunInteractive(shouldQuit);
}

int WindowedRun::RunToScreenshot(const std::function<bool()>& shouldQuit) {
  const auto dispatch = [this](const SDL_Event& event) { Dispatch(event); };
  while (!shouldQuit()) {
    // Closing the window ends the run with status 0 and no picture.
    if (!window_->PollEvents(dispatch)) return 0;
    // The 1e-9 below absorbs rounding in the summed frame times, so a clock a hair short of the
    // requested time does not delay the shot by a frame.
    engine_.loop.Step(static_cast<float>(options_.frameTime));
    // Unscaled, as --seconds: a pause screen sets the time scale to 0, and the shot must still come.
    if (eng::Time::State().unscaledTime + 1e-9 < options_.screenshotAt) continue;
    std::string error;
    if (!engine_.Module<eng::render::Renderer>().Screenshot(options_.screenshotPath, window_->drawableSize(), error)) {
      spdlog::critical("screenshot failed: {}", error);
      return 1;
    }
    spdlog::info("screenshot at {:.2f} s written to {}", eng::Time::State().unscaledTime, options_.screenshotPath);
    return 0;
  }
  // Reached only when shouldQuit held first; the missing picture makes it a failure.
  spdlog::critical("the run ended at {:.2f} s, before the screenshot time {:.2f} s", eng::Time::State().unscaledTime,
                   options_.screenshotAt);
  return 1;
}

}  // namespace app
