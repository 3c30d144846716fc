/*
 * Opens an SDL window with an OpenGL context and boils SDL's event stream down to a closed flag, a
 * paused flag and a published size. Create hands out a Window only when both the SDL window and
 * its context exist. From then on PollEvents drives it: it drains the queue, lets HandleEvent
 * update the state, then passes each event to the caller. Pause changes and sizes go on to the
 * current engine, and to nobody when there is none.
 */
#include "engine/render/Window.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/render/GlTarget.h"
#include "engine/ui/Screen.h"

namespace eng::render {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
  // Tested before SDL is touched, so this failure leaves no video system to shut down.
  if (options.width <= 0 || options.height <= 0) {
    error = "window size must be positive, got " + std::to_string(options.width) + "x" + std::to_string(options.height);
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl_target::kProfile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl_target::kMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl_target::kMinor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // Made right after the video system started: from here an early return runs the destructor,
  // which frees whatever exists so far and gives the video system back.
  std::unique_ptr<Window> window(new Window());
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("cannot create an ") + gl_target::kName + " context: " + SDL_GetError();
    return nullptr;
  }
  // A refused swap interval does not fail Create, and it is only worth a warning when vsync was
  // asked for.
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
    spdlog::warn("window: vsync is not available ({}); the app's frame clock keeps the pace", SDL_GetError());
  spdlog::info("window: {}x{}, OpenGL {} on {}", options.width, options.height,
               reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  window->PublishSize();
  return window;
}

Window::~Window() {
  // The callback needs a live context to release GL objects, so it runs first; the context then
  // goes before the window it was made for. Either handle may still be null after a failed Create.
  if (onContextClosing) onContextClosing();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // State is updated before the callback runs, so onEvent already sees the new paused and closed
    // values. A close does not stop the loop; the events queued behind it are still delivered.
    HandleEvent(event);
    if (onEvent) onEvent(event);
  }
  return !closed_;
}

void Window::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
  // Quit and the app background events carry no window id, so they are handled above this filter.
  // Below it, events of other windows are ignored.
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: PublishSize(); break;
    default: break;
  }
}

void Window::SetPaused(bool paused) {
  // Several events can report one change, such as minimised followed by hidden; the engine hears
  // only real changes.
  if (paused_ == paused) return;
  paused_ = paused;
  spdlog::info("window: {}", paused ? "paused (hidden)" : "resumed");
  if (Engine::HasCurrent()) Engine::Current().RaiseApplicationPause(paused);
}

void Window::PublishSize() {
  // Sends window points, not framebuffer pixels: at a display scale of 2, a 540x960 window
  // publishes 540x960 while drawableSize gives 1080x1920.
  if (Engine::HasCurrent()) ui::GetScreen().FitWindow(glm::vec2(size()));
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

}  // namespace eng::render
