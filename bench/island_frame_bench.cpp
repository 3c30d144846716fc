// Frame cost of the shipped first island with its buildings open and a full formation, drawn at 540 x 960: logic
// (the frame step without its drawing) and drawing (collection, GL calls and the wait until the GPU is done), per
// frame, as mean and 95th percentile over 600 frames after a 90 s warm-up. Prints one RESULT line.
// The same program runs natively (crowd-isles-bench-island, under xvfb-run) and in the browser (the web build's
// bench/ page, driven by bench/web-bench), so the two columns measure the same scene.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "bench/FirstIsland.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Series {
  std::vector<double> ms;
  double Mean() const {
    double sum = 0;
    for (double v : ms) sum += v;
    return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
  }
  double P95() const {
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[(sorted.size() * 95 + 99) / 100 - 1];
  }
};

struct Bench {
  eng::Engine engine;
  std::unique_ptr<eng::render::Window> window;
  Series logic, draw;
  double drawMs = 0;
  int followers = 0;

  bool Open(std::string& error) {
    window = eng::render::Window::Create({.width = 540, .height = 960, .vsync = false}, error);
    if (!window || !engine.Module<eng::render::Renderer>().Init({}, error)) return false;
    if (!bench::LoadFirstIsland(engine, error)) return false;
    bench::Run(engine, 90.0);  // stops fill their queues, buses come and go, dorms and rooms take their people
    followers = bench::FillFormation();
    bench::Run(engine, 2.0);
    auto& renderer = engine.Module<eng::render::Renderer>();
    engine.loop.hooks.render = [this, &renderer] {
      const double start = NowMs();
      renderer.RenderFrame(window->drawableSize());
      renderer.Finish();
      drawMs = NowMs() - start;
    };
    return true;
  }
  /// One measured frame; true once all are done.
  bool Frame() {
    const double start = NowMs();
    drawMs = 0;
    engine.loop.Step(kFrame);
    logic.ms.push_back(NowMs() - start - drawMs);
    draw.ms.push_back(drawMs);
    return static_cast<int>(logic.ms.size()) >= kFrames;
  }
  void Report() {
    const auto& stats = engine.Module<eng::render::Renderer>().stats();
    std::printf(
        "RESULT island 1, %d followers, %dx%d, %d frames: logic mean %.3f ms p95 %.3f ms; draw mean %.3f ms "
        "p95 %.3f ms; %d draw calls, %d instances\n",
        followers, window->drawableSize().x, window->drawableSize().y, kFrames, logic.Mean(), logic.P95(), draw.Mean(),
        draw.P95(), static_cast<int>(stats.drawCalls), static_cast<int>(stats.instances));
    std::fflush(stdout);
  }
};

}  // namespace

int main() {
  auto* bench = new Bench();  // the browser's frames outlive main
  std::string error;
  if (!bench->Open(error)) {
    std::fprintf(stderr, "island bench: %s\n", error.c_str());
    return 1;
  }
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* b = static_cast<Bench*>(arg);
        if (!b->Frame()) return;
        emscripten_cancel_main_loop();
        b->Report();
      },
      bench, 0, true);
#else
  while (!bench->Frame()) bench->window->Swap();
  bench->Report();
  delete bench;
#endif
  return 0;
}
