// Frame cost with a full island crowd: whole frames split into logic (the frame step without drawing) and drawing
// (collection, GL calls and the wait until the GPU is done), and scene collection alone (the CPU side of drawing).
// Drawing needs a display (run under xvfb-run).
// `render_bench --screenshot PATH` writes the demo island as a PNG instead, to check the look.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Figure.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;
using namespace eng::render;

// One size serves the hidden window, the collection, the drawing and the screenshot, so every
// number and picture comes from the same portrait view.
constexpr glm::ivec2 kPixels{540, 960};

// Parts are later placed relative to the returned transform, so a whole building moves or turns by
// changing this one position and yaw.
Transform* Group(const std::string& name, glm::vec3 position, float yaw = 0) {
  GameObject* o = CreateGameObject(name);
  o->transform().setPosition(position);
  o->transform().setEulerAngles({0, yaw, 0});
  return &o->transform();
}

void Label(Transform* parent, const std::string& text, glm::vec3 position, float size = 0.7f) {
  GameObject* o = CreateGameObject("Label", parent);
  o->transform().setLocalPosition(position);
  auto* t = o->AddComponent<TextMesh>();
  t->text = text;
  t->characterSize = size;
}

void Bus(glm::vec3 at) {
  Transform* bus = Group("Bus", at, 90);
  MakeShape(bus, {.shape = Shape::RoundedSlab,
                  .size = {2.2f, 2.0f, 5.0f},
                  .color = {0.98f, 0.8f, 0.15f, 1},
                  .position = {0, 1.4f, 0},
                  .castShadow = true});
  // The band is 2.25 wide against the body's 2.2, so it stands 0.025 out on each side. Equal
  // widths would put both faces in one plane and make them flicker.
  MakeShape(bus, {.shape = Shape::Box,
                  .size = {2.25f, 0.7f, 4.2f},
                  .color = {0.25f, 0.35f, 0.45f, 1},
                  .position = {0, 1.8f, 0.1f}});
  // A quarter turn about z lays the cylinder's axis across the bus. The centre height of 0.4 is
  // half the 0.8 diameter, so the wheels just touch the ground.
  for (float z : {-1.6f, 1.6f})
    for (float x : {-1.05f, 1.05f})
      MakeShape(bus, {.shape = Shape::Cylinder,
                      .size = {0.8f, 0.3f, 0.8f},
                      .color = {0.1f, 0.1f, 0.1f, 1},
                      .position = {x, 0.4f, z},
                      .rotation = {0, 0, 90}});
}

void Dorm(glm::vec3 at) {
  Transform* dorm = Group("Dorm", at);
  MakeShape(
      dorm,
      {.shape = Shape::RoundedSlab, .size = {6, 3, 4}, .color = {0.85f, 0.85f, 0.9f, 1}, .position = {0, 1.5f, 0}});
  MakeShape(dorm, {.shape = Shape::Box, .size = {6.4f, 0.3f, 4.4f}, .color = palette::kPink, .position = {0, 3.1f, 0}});
  // The door is centred at -2.02 and 0.1 deep, so it reaches from -2.07 to -1.97 and shows in
  // front of the wall face at -2.
  MakeShape(
      dorm,
      {.shape = Shape::Box, .size = {1.4f, 2, 0.1f}, .color = {0.3f, 0.2f, 0.15f, 1}, .position = {0, 1, -2.02f}});
  MakeShape(
      dorm,
      {.shape = Shape::Disc, .size = {3, 1, 3}, .color = {0.3f, 0.8f, 0.4f, 0.6f}, .position = {0, 0.03f, -3.8f}});
  Label(dorm, "3/7", {0, 4.2f, 0});
}

void RedLightRoom(glm::vec3 at) {
  Transform* room = Group("RedLightRoom", at);
  MakeShape(room,
            {.shape = Shape::Plane, .size = {10, 1, 16}, .color = {0.9f, 0.78f, 0.55f, 1}, .position = {0, 0.02f, 0}});
  for (float x : {-5.1f, 5.1f})
    MakeShape(room,
              {.shape = Shape::Box, .size = {0.3f, 2.5f, 16}, .color = palette::kPink, .position = {x, 1.25f, 0}});
  MakeShape(room, {.shape = Shape::Box,
                   .size = {10, 0.05f, 0.3f},
                   .color = {0.9f, 0.1f, 0.1f, 1},
                   .position = {0, 0.05f, 5},
                   .emissive = 0.6f});
  // The doll stands at z 7, behind the red line at z 5, and is turned half round compared with the
  // contestants, who start between z -6 and -3.
  GameObject* doll = CreateGameObject("Doll", room);
  doll->transform().setLocalPosition({0, 0, 7});
  doll->transform().setLocalEulerAngles({0, 180, 0});
  doll->transform().setLocalScale(glm::vec3(2.5f));
  doll->AddComponent<Figure>()->look = FigureLook::Doll;
  for (int i = 0; i < 10; ++i) {
    GameObject* p = CreateGameObject("Contestant", room);
    // Ten figures run from x -4 to 4.1, which keeps them between the walls, and i % 3 staggers
    // them over three depths. Figure 4 lands at x -0.4, z -4.5.
    p->transform().setLocalPosition({-4 + static_cast<float>(i) * 0.9f, 0, -6 + static_cast<float>(i % 3) * 1.5f});
    auto* f = p->AddComponent<Figure>();
    f->look = FigureLook::Contestant;
    f->number = 100 + i * 7;
    f->Play(states::kSadWalk);
  }
  for (int i = 0; i < 3; ++i) {  // VIPs watching from the side
    GameObject* v = CreateGameObject("Vip", room);
    v->transform().setLocalPosition({6.5f, 0, -2 + 2.0f * static_cast<float>(i)});
    v->transform().setLocalEulerAngles({0, -90, 0});
    v->AddComponent<Figure>()->look = FigureLook::Vip;
  }
}

void MoneyTable(glm::vec3 at) {
  Transform* table = Group("MoneyTable", at);
  MakeShape(table, {.shape = Shape::RoundedSlab,
                    .size = {2.5f, 0.9f, 1.6f},
                    .color = palette::kWood,
                    .position = {0, 0.45f, 0},
                    .castShadow = true});
  // i % 3 picks the column and the integer division i / 3 the layer, giving four layers of three
  // bundles. Bundle 7 is column 1, layer 2, at x 0.1 and y 1.22. The lowest layer rests on the
  // table top at 0.9, and the 0.13 step leaves 0.01 between bundles 0.12 high.
  for (int i = 0; i < 12; ++i)
    MakeShape(table,
              {.shape = Shape::Box,
               .size = {0.6f, 0.12f, 0.3f},
               .color = palette::kCash,
               .position = {-0.6f + 0.7f * static_cast<float>(i % 3), 0.96f + 0.13f * static_cast<float>(i / 3), 0}});
  Label(table, "$120", {0, 2.2f, 0});
}

void GlassBridge(glm::vec3 at) {
  Transform* bridge = Group("GlassBridge", at);
  // Panes 1.2 long on a step of 1.5 leave gaps of 0.3 between rows.
  for (int row = 0; row < 5; ++row)
    for (float x : {-0.8f, 0.8f})
      MakeShape(bridge, {.shape = Shape::Box,
                         .size = {1.2f, 0.08f, 1.2f},
                         .color = palette::kGlass,
                         .position = {x, 1.5f, 1.5f * static_cast<float>(row)}});
}

void Crowd(int count) {
  const FigureLook looks[] = {FigureLook::Newcomer, FigureLook::Contestant, FigureLook::Recruiter, FigureLook::Guard};
  const std::string_view poses[] = {states::kSadWalk, states::kSadIdle,  states::kWalking,
                                    states::kIdle,    states::kDressing, states::kSitting};
  for (int i = 0; i < count; ++i) {
    GameObject* p = CreateGameObject("Person");
    // Rows hold twelve people, 0.9 apart. A crowd of 150 fills twelve rows and puts six people in
    // a thirteenth, at z -24.8, still on the sand, which ends at -25.
    p->transform().setPosition({-6 + static_cast<float>(i % 12) * 0.9f, 0, -14 - static_cast<float>(i / 12) * 0.9f});
    auto* f = p->AddComponent<Figure>();
    // The look changes every three people and the pose with each person, so the pairing repeats
    // after twelve and each column of the crowd shares one. Person 7 gets look 2, Recruiter, and
    // pose 1, kSadIdle. Only variant and number differ from person to person.
    f->look = looks[static_cast<size_t>(i / 3) % std::size(looks)];
    f->variant = i;
    f->number = i + 1;
    f->Play(poses[static_cast<size_t>(i) % std::size(poses)]);
  }
}

// A HUD-like corner: a coin counter and a half-filled radial progress image.
void Hud() {
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  // With both anchors and the pivot at zero, min is the offset of the rectangle's own minimum
  // corner from the canvas's, and sizeDelta is its full size.
  auto place = [&](const std::string& name, glm::vec2 min, glm::vec2 size) {
    GameObject* o = CreateGameObject(name, &canvas->transform());
    ui::RectTransform& r = ui::RectOf(*o);
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return o;
  };
  place("CoinBack", {680, 1760}, {360, 110})->AddComponent<ui::Image>()->color = {0, 0, 0, 0.45f};
  auto* coins = place("Coins", {700, 1760}, {320, 110})->AddComponent<ui::Text>();
  coins->text = "$ 1200";
  coins->fontSize = 70;
  auto* ring = place("Ring", {60, 1740}, {140, 140})->AddComponent<ui::Image>();
  ring->color = palette::kGold;
  ring->type = ui::Image::Type::Filled;
  ring->setFillAmount(0.6f);
}

// Objects are created without naming an engine, so one must already exist; Scene constructs its
// engine member before calling this.
void BuildIsland(int crowd) {
  Hud();
  GameObject* camera = CreateGameObject("Main Camera");
  camera->tag = std::string(Camera::kMainTag);
  // Pitched down 42 degrees from a height of 22, the view's centre meets the ground about 24.4
  // ahead, near z -9.6, which is almost where the player stands.
  camera->transform().setPosition({0, 22, -34});
  camera->transform().setEulerAngles({42, 0, 0});
  camera->AddComponent<Camera>();
  CreateGameObject("Sun")->AddComponent<DirectionalLight>()->transform().setEulerAngles({55, 30, 0});

  // Flat surfaces are stacked by small height steps to keep them from flickering through each
  // other: sea -0.3, sand 0, grass 0.01, room floor 0.02, dorm disc 0.03, then the ring at 0.05
  // and the guide line at 0.06.
  MakeShape(nullptr, {.shape = Shape::Plane, .size = {400, 1, 400}, .color = palette::kSea, .position = {0, -0.3f, 0}});
  MakeShape(nullptr, {.shape = Shape::Plane, .size = {34, 1, 50}, .color = palette::kSand});
  MakeShape(nullptr, {.shape = Shape::Plane, .size = {30, 1, 46}, .color = palette::kGrass, .position = {0, 0.01f, 0}});
  Bus({-10, 0, -8});
  Dorm({9, 0, -8});
  RedLightRoom({-5, 0, 10});
  MoneyTable({6, 0, 4});
  GlassBridge({8, 0, 10});
  Crowd(crowd);

  GameObject* avatar = CreateGameObject("Player");
  avatar->transform().setPosition({0, 0, -10});
  auto* me = avatar->AddComponent<Figure>();
  me->look = FigureLook::Avatar;
  me->Play(states::kWalking);

  GameObject* ring = CreateGameObject("Ring");
  ring->transform().setPosition({3, 0.05f, -10});
  ring->transform().setEulerAngles({90, 0, 0});
  auto* sprite = ring->AddComponent<SpriteRenderer>();
  sprite->size = {2.5f, 2.5f};
  sprite->sprite = ui::Sprite::CreateProcedural("ring", 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Pixel indices run from 0 to 63, so the middle of the texture is 31.5.
      const float r = glm::length(glm::vec2(x - 31.5f, y - 31.5f));
      // Paints a band between radius 24 and 31 and leaves a gap where the angle is 1.5 radians or
      // more. Pixel (60, 31) has radius 28.5 and an angle near 0, so it is painted; pixel (31, 60)
      // has the same radius but an angle of about 1.59, so it is not.
      if (r > 24 && r < 31 && std::atan2(y - 31.5f, x - 31.5f) < 1.5f)
        sprite->sprite->SetPixel(x, y, {255, 255, 255, 230});
    }
  // The change is announced once, after all the pixels are written.
  sprite->sprite->MarkDirty();

  auto* guide = CreateGameObject("Guide")->AddComponent<LineRenderer>();
  // The last point stops at z 2.5, short of the money table, whose near edge is at 3.2.
  guide->positions = {{0, 0.06f, -10}, {0, 0.06f, -4}, {6, 0.06f, 2.5f}};
  CreateGameObject("Fx")->AddComponent<ParticleBurst>()->Emit(EffectKind::Confetti, 40, {-4, 1.5f, 2});
}

// Builds a fresh engine and island for one run. A non-null window means that both the window and
// the renderer started, so callers test only that; without it the island is still built.
struct Scene {
  Engine engine;
  std::unique_ptr<Window> window;
  explicit Scene(int crowd, bool withWindow) {
    if (withWindow) {
      std::string error;
      // With vsync on, waiting for the display's refresh would be counted as frame time.
      window = Window::Create({.width = kPixels.x, .height = kPixels.y, .vsync = false, .hidden = true}, error);
      if (window && !engine.Module<Renderer>().Init({}, error)) window.reset();
      if (!window) spdlog::warn("render bench: no GL ({}); drawing is not measured", error);
    }
    BuildIsland(crowd);
    // The first step is taken here, before the callers' timed loops, so its one-time work stays
    // out of their results.
    engine.loop.Step(1.0f / 60.0f);
  }
};

// No step runs between collections, so each iteration gathers the same scene state.
void BM_FrameCollect(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  Renderer& renderer = scene.engine.Module<Renderer>();
  for (auto _ : state) renderer.Collect(kPixels);
  // Summed after the loop from the lists the last collection left, and over the opaque buckets
  // alone.
  state.counters["instances"] = 0;
  for (const auto& bucket : renderer.list().opaque) state.counters["instances"] += static_cast<double>(bucket.size());
}
BENCHMARK(BM_FrameCollect)->Arg(150)->Unit(benchmark::kMillisecond);

// Counts CPU time of the calling thread only, so time spent blocked or in other threads does not
// add to it. 1 s and 500000000 ns give 1500 ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The clock's starting point is arbitrary, so only the difference between two readings means
// something.
double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whole frames as the game runs them: the frame step with drawing in its render phase, waiting for the GPU so
// the software rasteriser's threads finish within the frame. The CPU column is the game thread's; the counters
// split it per frame into logic (the step without its drawing) and drawing, plus drawing's wall time.
void BM_Frame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), true);
  if (!scene.window) {
    state.SkipWithError("no display");
    return;
  }
  Renderer& renderer = scene.engine.Module<Renderer>();
  double drawCpu = 0, drawWall = 0, stepCpu = 0;
  // Installed after Scene has taken its first step, so that frame is not in the totals. The hook
  // holds references to these locals and must not be called once this function has returned.
  scene.engine.loop.hooks.render = [&] {
    const double cpu = ThreadCpuMs(), wall = WallMs();
    renderer.RenderFrame(kPixels);
    // Both clocks are read again only after this wait, so drawWall includes the GPU's work.
    renderer.Finish();
    drawCpu += ThreadCpuMs() - cpu;
    drawWall += WallMs() - wall;
  };
  for (auto _ : state) {
    const double cpu = ThreadCpuMs();
    scene.engine.loop.Step(1.0f / 60.0f);
    // The render hook runs inside Step, so this total contains drawCpu too, and the logic share is
    // the difference: a 5 ms step with 2 ms of drawing leaves 3 ms.
    stepCpu += ThreadCpuMs() - cpu;
  }
  // kAvgIterations divides the total by the iteration count, so 600 ms over 200 frames is reported
  // as 3.
  const auto perFrame = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["logic_cpu_ms"] = perFrame(stepCpu - drawCpu);
  state.counters["draw_cpu_ms"] = perFrame(drawCpu);
  state.counters["draw_wall_ms"] = perFrame(drawWall);
  // These two counters describe the last frame drawn and are not averages.
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["instances"] = renderer.stats().instances;
}
// The argument is the crowd size; comparing the run with 0 to the one with 150 shows what the
// crowd itself costs.
BENCHMARK(BM_Frame)->Arg(0)->Arg(150)->Unit(benchmark::kMillisecond);

int WriteScreenshot(const char* path) {
  Scene scene(150, true);
  if (!scene.window) return 1;
  // Twenty steps advance the scene by a third of a second, so poses and confetti are under way in
  // the picture.
  for (int i = 0; i < 20; ++i) scene.engine.loop.Step(1.0f / 60.0f);
  std::string error;
  if (!scene.engine.Module<Renderer>().Screenshot(path, kPixels, error)) {
    spdlog::error("render bench: {}", error);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Handled before the benchmark library reads the arguments. The exact count guarantees that
  // argv[2] exists.
  if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return WriteScreenshot(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
