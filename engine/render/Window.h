#pragma once
// Window: the SDL2 window with its OpenGL 3.3 core context (functions through libepoxy). High-DPI aware,
// resizable, vsync. Minimising or hiding it raises the application pause (true), showing it again raises it
// with false; while paused the app should neither step the frame clock nor draw (see paused()).
//
// Typical frame:  window->PollEvents(feedInput);  if (!window->paused()) engine.loop.Step(dt);
// with the renderer attached to loop.hooks.render (Renderer::AttachTo), which draws and swaps.
#include <SDL2/SDL.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace eng::render {

struct WindowOptions {
  int width = 540;  ///< logical size (window points); portrait by default
  int height = 960;
  std::string title = "Crowd Isles";
  bool vsync = true;
  bool hidden = false;  ///< tests and offscreen tools: make the context without showing the window
};

class Window {
public:
  /// Opens the window and its context and makes the context current. Null with `error` set on failure.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;

  /// Handles every pending SDL event: window state (size, pause) here, then each event goes to onEvent.
  /// Returns false once the window was closed or the process asked to quit.
  bool PollEvents(const std::function<void(const SDL_Event&)>& onEvent);
  /// Window-event handling on its own (PollEvents calls it); exposed so tests can feed synthetic events.
  void HandleEvent(const SDL_Event& event);
  void Swap();

  bool paused() const { return paused_; }
  bool closed() const { return closed_; }
  /// Framebuffer pixels (larger than size() on high-DPI screens).
  glm::ivec2 drawableSize() const;
  /// Logical size: the units mouse events use.
  glm::ivec2 size() const;
  SDL_Window* handle() const { return window_; }
  /// Called once just before the GL context goes (the renderer drops its GL objects and its frame hook here).
  std::function<void()> onContextClosing;

private:
  Window() = default;
  void SetPaused(bool paused);
  void PublishSize();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool paused_ = false;
  bool closed_ = false;
};

}  // namespace eng::render
