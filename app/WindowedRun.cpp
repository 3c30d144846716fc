#include "app/WindowedRun.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

#include "debug/DebugOverlay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFallbackRefreshHz = 60;
// While hidden or minimised, look for events this often instead of spinning.
constexpr int kPausedWaitMs = 100;

}  // namespace

WindowedRun::WindowedRun(eng::Engine& engine, const Options& options) : engine_(engine), options_(options) {}

std::unique_ptr<WindowedRun> WindowedRun::Open(eng::Engine& engine, const Options& options, std::string& error) {
  std::unique_ptr<WindowedRun> run(new WindowedRun(engine, options));
  if (!run->Init(error)) return nullptr;
  return run;
}

WindowedRun::~WindowedRun() {
  overlay_.reset();
  window_.reset();  // the renderer lets go of its GL objects while the context still exists
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowedRun::Init(std::string& error) {
  window_ = eng::render::Window::Create(
      {.width = options_.windowWidth,
       .height = options_.windowHeight,
       .vsync = !options_.fast,
       .hidden = screenshotMode()}, error);
  if (!window_) return false;
  eng::render::Renderer& renderer = engine_.Module<eng::render::Renderer>();
  if (!renderer.Init({}, error)) return false;
  if (screenshotMode()) return true;  // no drawing until the shot, no sound, no overlay

  renderer.AttachTo(*window_);
  controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllers_) spdlog::warn("window: game controllers unavailable ({})", SDL_GetError());
  engine_.Module<eng::AudioEngine>().OpenDevice();
  std::string overlayError;
  overlay_ = debug::DebugOverlay::Create(*window_, overlayError);
  if (!overlay_)
    spdlog::warn("window: debug overlay unavailable ({})", overlayError);
  else
    renderer.overlay = [this] { overlay_->Draw(); };
  return true;
}

void WindowedRun::Dispatch(const SDL_Event& event) {
  if (overlay_ && overlay_->HandleEvent(event)) return;
  if (!options_.replayPath.empty()) return;  // a replay's input comes from its file alone
  engine_.Module<eng::input::Input>().Feed(event);
}

double WindowedRun::MinimumFrameSeconds() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_->handle());
  const int hz = (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
                     ? mode.refresh_rate
                     : kFallbackRefreshHz;
  return 0.95 / hz;
}

int WindowedRun::Run(const std::function<bool()>& shouldQuit) {
  return screenshotMode() ? RunToScreenshot(shouldQuit) : RunInteractive(shouldQuit);
}

int WindowedRun::RunInteractive(const std::function<bool()>& shouldQuit) {
  const auto minimumFrame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(MinimumFrameSeconds()));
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
    if (!options_.fast) std::this_thread::sleep_until(start + minimumFrame);
  }
  spdlog::info("window: {}", window_->closed() ? "closed" : "run ended");
  return 0;
}

int WindowedRun::RunToScreenshot(const std::function<bool()>& shouldQuit) {
  const auto dispatch = [this](const SDL_Event& event) { Dispatch(event); };
  while (!shouldQuit()) {
    if (!window_->PollEvents(dispatch)) return 0;
    engine_.loop.Step(static_cast<float>(options_.frameTime));
    if (eng::Time::timeAsDouble() + 1e-9 < options_.screenshotAt) continue;
    std::string error;
    if (!engine_.Module<eng::render::Renderer>().Screenshot(options_.screenshotPath, window_->drawableSize(), error)) {
      spdlog::critical("screenshot failed: {}", error);
      return 1;
    }
    spdlog::info("screenshot at {:.2f} s written to {}", eng::Time::timeAsDouble(), options_.screenshotPath);
    return 0;
  }
  spdlog::critical("the run ended at {:.2f} s, before the screenshot time {:.2f} s", eng::Time::timeAsDouble(),
                   options_.screenshotAt);
  return 1;
}

}  // namespace app
