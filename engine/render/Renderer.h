#pragma once
// Renderer: draws the loaded scenes and then the UI with OpenGL. Every GL call of the game lives under
// engine/render. Each frame: collect the scene into a RenderList (CPU), then draw it:
// opaque meshes (instanced per shape) -> blob shadows -> see-through meshes -> labels, sprites, lines -> UI.
//
// Use: make a Window, then Init() (needs the window's current context), then AttachTo(window) so frame phase 9
// draws and swaps. Headless runs never make a Renderer and the render hook stays empty.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/RenderList.h"

namespace eng::render {

class Window;
class GlDevice;

struct RendererOptions {
  std::string fontPath = Font::DefaultPath();
  bool drawUi = true;
};

/// Where the game's screen lies in a framebuffer, pixels from the lower-left corner.
struct Viewport {
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{0, 0};
};

/// CPU cost of the last frame, milliseconds, and what it sent to the GPU.
struct FrameStats {
  double collectMs = 0;  ///< walking the scene and building the RenderList
  double drawMs = 0;     ///< issuing GL calls (and waiting for them when timed with Finish)
  int drawCalls = 0;
  int instances = 0;
};

class Renderer final : public EngineModule {
public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// Creates GL resources in the current context. False with `error` when the context cannot draw at all.
  /// A missing font is reported in the log and only turns the labels off.
  bool Init(const RendererOptions& options, std::string& error);
  bool initialized() const { return device_ != nullptr; }
  /// Plugs into engine.loop.hooks.render: draws into the window and swaps, skipped while the window is paused.
  /// When the window closes first, the renderer lets go of its GL objects and the hook.
  void AttachTo(Window& window);
  /// Drops every GL object and the frame hook (the context must still be current).
  void Shutdown();

  /// Builds this frame's RenderList for a viewport of `pixels` (no GL; also usable headless).
  void Collect(glm::ivec2 pixels);
  /// Collects and draws a frame into the currently bound framebuffer of `pixels`: the game's screen where the
  /// Screen fits it, black bars beside it.
  void RenderFrame(glm::ivec2 pixels);
  /// The game's screen inside a framebuffer of `pixels` that shows the whole window.
  static Viewport GameViewport(glm::ivec2 pixels);
  /// Renders one frame into an offscreen framebuffer of `pixels` (the whole window, bars too) and writes a PNG.
  bool Screenshot(const std::string& path, glm::ivec2 pixels, std::string& error);
  /// Waits for the GPU; benchmarks call it so drawing time includes the work.
  void Finish();

  /// Drawn over each finished window frame just before the swap (the debug overlay); may be empty.
  std::function<void()> overlay;

  const RenderList& list() const { return list_; }
  const FrameStats& stats() const { return stats_; }
  const Font& font() const { return font_; }

private:
  Engine& engine_;
  Font font_;
  RendererOptions options_;
  RenderList list_;
  FrameStats stats_;
  std::unique_ptr<GlDevice> device_;
  Window* window_ = nullptr;
};

}  // namespace eng::render
