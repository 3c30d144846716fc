/*
 * Turns the active scenes into pixels in two stages: Collect fills list_ on the CPU, then the GL
 * device draws that list into the bound framebuffer or an offscreen one. GameViewport comes first
 * in both drawing paths, so the scene is collected for the game's screen while the device also
 * receives the full framebuffer size. Init must succeed before anything is drawn, and AttachTo
 * hooks the work into the engine loop. Shutdown undoes both and may run more than once.
 */
#include "engine/render/Renderer.h"

#include <chrono>
#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlDevice.h"
#include "engine/render/LabelLayout.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"

namespace eng::render {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr float kDefaultFieldOfView = 50.0f;  // degrees, vertical

// Without a camera the scene is seen from above and behind the origin.
void DefaultView(ViewData& view, float aspect) {
  // Looks down at 45 degrees, since height and distance back are both 14.
  view.position = {0, 14, -14};
  const glm::vec3 forward = glm::normalize(-view.position);
  view.view = LookAlong(view.position, forward, {0, 1, 0});
  view.projection = Perspective(kDefaultFieldOfView, aspect, 0.3f, 300.0f);
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() { Shutdown(); }

// Reached from the window's closing callback and from the destructor. Clearing window_ makes a
// later call skip the window, which may be gone by then.
void Renderer::Shutdown() {
  if (window_) {
    window_->onContextClosing = nullptr;
    engine_.loop.hooks.render = nullptr;
    overlay = nullptr;
    window_ = nullptr;
  }
  device_.reset();
}

bool Renderer::Init(const RendererOptions& options, std::string& error) {
  options_ = options;
  std::string fontError;
  // A failed font load leaves `error` untouched and Init goes on; only a missing device makes it
  // return false.
  if (!font_.Load(options.fontPath, fontError))
    spdlog::error("render: {}; labels and UI texts are not drawn", fontError);
  device_ = GlDevice::Create(font_, error);
  return device_ != nullptr;
}

void Renderer::AttachTo(Window& window) {
  window_ = &window;
  window.onContextClosing = [this] { Shutdown(); };
  engine_.loop.hooks.render = [this, &window] {
    if (window.paused() || !device_) return;
    RenderFrame(window.drawableSize());
    if (overlay) overlay();
    window.Swap();
  };
}

// Works without a device. Clear comes first because it also ends the previous frame's culling, and
// the view must be set before CullOutside, which must precede the Submit walk.
void Renderer::Collect(glm::ivec2 pixels) {
  const auto start = std::chrono::steady_clock::now();
  list_.Clear();
  const float aspect = pixels.y > 0 ? static_cast<float>(pixels.x) / static_cast<float>(pixels.y) : 1.0f;
  glm::vec3 right{1, 0, 0}, up{0, 1, 0};
  float fieldOfView = kDefaultFieldOfView;
  if (Camera* camera = Camera::main()) {
    fieldOfView = camera->VerticalFieldOfView(aspect);
    list_.view = {camera->ViewMatrix(), camera->ProjectionMatrix(aspect), camera->transform().position(),
                  camera->backgroundColor};
    right = camera->transform().right();
    up = camera->transform().up();
  } else {
    DefaultView(list_.view, aspect);
    const glm::vec3 forward = glm::normalize(-list_.view.position);
    // With the default view these give right (1, 0, 0) and an up that leans forward, so
    // camera-facing text and sprites still face the viewer when there is no camera.
    right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    up = glm::cross(forward, right);
  }
  const RenderSettings& settings = engine_.Module<RenderSettings>();
  list_.light.ambient = settings.ambientLight;
  list_.light.fogColor = settings.fogColor;
  list_.light.fogDensity = settings.fogDensity;
  if (DirectionalLight* light = DirectionalLight::current()) {
    list_.light.direction = light->transform().forward();
    list_.light.color = light->color * light->intensity;
  }
  // Needed even without a light: the default direction (0.3, -1, 0.4) is longer than 1.
  list_.light.direction = glm::normalize(list_.light.direction);
  list_.CullOutside(list_.view.projection * list_.view.view);

  // The last value is the share of the viewport height that one world unit covers at distance 1.
  // At 50 degrees it is 0.5 / tan(25°), about 1.07, so at distance 10 a unit covers about 0.107.
  const SubmitContext context{list_.view.position,
                              right,
                              up,
                              static_cast<float>(engine_.time.unscaledTime),
                              font_.loaded() ? &font_ : nullptr,
                              0.5f / std::tan(glm::radians(fieldOfView) * 0.5f)};
  const glm::vec2 screen = engine_.Module<ui::Screen>().size();
  const float uiScale = screen.x > 0 ? static_cast<float>(pixels.x) / screen.x : 1.0f;
  // Built before the walk because label layout needs the areas the HUD blocks; the same lists
  // become the overlay at the end.
  std::vector<ui::CanvasDraw> hud;
  if (options_.drawUi) hud = ui::BuildDrawLists();
  if (Camera* camera = Camera::main()) LayOutLabels(*camera, glm::vec2(pixels), HudBlockers(hud, uiScale));
  ForEachActive<Drawable>([&](Drawable& d) {
    d.Submit(list_, context);
    return true;
  });
  list_.SortOpaque(list_.view.position);
  if (options_.drawUi) BuildUiOverlay(hud, context.font, uiScale, list_.overlay);
  stats_.collectMs = MillisecondsSince(start);
}

// Scales the Screen's rectangle from window to framebuffer pixels. A framebuffer twice the
// window's size turns origin (0, 50) into (0, 100). The size is at least 1 x 1, so Collect gets a
// usable aspect.
Viewport Renderer::GameViewport(glm::ivec2 pixels) {
  const ui::Screen& screen = ui::GetScreen();
  const glm::vec2 perWindowPixel = glm::vec2(pixels) / screen.windowSize();  // above 1 on high-DPI screens
  return {glm::ivec2(glm::round(screen.origin() * perWindowPixel)),
          glm::max(glm::ivec2(glm::round(screen.size() * perWindowPixel)), glm::ivec2(1))};
}

void Renderer::RenderFrame(glm::ivec2 pixels) {
  const Viewport viewport = GameViewport(pixels);
  Collect(viewport.size);
  if (!device_) return;
  const auto start = std::chrono::steady_clock::now();
  device_->Draw(list_, pixels, viewport, stats_);
  stats_.drawMs = MillisecondsSince(start);
}

// Replaces list_ and collectMs like a normal frame but leaves drawMs alone. The `overlay` callback
// runs only in the window hook, so it is absent from the picture.
bool Renderer::Screenshot(const std::string& path, glm::ivec2 pixels, std::string& error) {
  if (!device_) {
    error = "screenshot needs a window (the renderer is not initialised)";
    return false;
  }
  const Viewport viewport = GameViewport(pixels);
  Collect(viewport.size);
  std::vector<uint8_t> rgba;
  if (!device_->DrawOffscreen(list_, pixels, viewport, stats_, rgba, error)) return false;
  return WritePng(path, pixels.x, pixels.y, rgba, error);
}

// RenderFrame has already stored drawMs when this runs, so the wait shows only in a clock the
// caller keeps.
void Renderer::Finish() {
  if (device_) glFinish();
}

}  // namespace eng::render
