/*
 * Ties one ImGui context to the game window and feeds it events and frames. Init starts the
 * context, then the platform backend, then the renderer backend, and the destructor takes them
 * down in the opposite order. HandleEvent decides per event whether the game may still see it,
 * while Draw builds and renders a complete ImGui frame. Both do nothing with ImGui while the
 * overlay is hidden.
 */
#include "debug/DebugOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/render/GlTarget.h"
#include "engine/render/Window.h"
#include "game/profile/SROptions.h"

namespace debug {
namespace {

constexpr const char* kGlslVersion = eng::render::gl_target::kOverlayGlsl;

bool IsPointer(Uint32 type) {
  switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
  }
}

bool IsKeyboard(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

// When Init fails, the unique_ptr destroys the half-started overlay, and the two ready flags make
// the destructor shut down only the backends that came up.
std::unique_ptr<DebugOverlay> DebugOverlay::Create(eng::render::Window& window, std::string& error) {
  std::unique_ptr<DebugOverlay> overlay(new DebugOverlay());
  if (!overlay->Init(window, error)) return nullptr;
  return overlay;
}

bool DebugOverlay::Init(eng::render::Window& window, std::string& error) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // window placement is not worth a file in the working folder
  ImGui::StyleColorsDark();
  platformReady_ = ImGui_ImplSDL2_InitForOpenGL(window.handle(), SDL_GL_GetCurrentContext());
  // The && keeps the renderer from starting without a platform backend, so testing rendererReady_
  // alone covers both failures.
  rendererReady_ = platformReady_ && ImGui_ImplOpenGL3_Init(kGlslVersion);
  if (!rendererReady_) {
    error = "ImGui could not start on this window";
    return false;
  }
  // The callback must be registered before OnStartup, which hands the options over through it. It
  // captures this, so the destructor has to clear it.
  GGame::SROptions::SetOverlay([this](GGame::SROptions& options) { options_ = &options; });
  GGame::SROptions::OnStartup();
  return true;
}

DebugOverlay::~DebugOverlay() {
  GGame::SROptions::SetOverlay(nullptr);
  if (rendererReady_) ImGui_ImplOpenGL3_Shutdown();
  if (platformReady_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// The toggle sees every event first, even while hidden; otherwise no gesture could bring the
// overlay back.
bool DebugOverlay::HandleEvent(const SDL_Event& event) {
  if (toggle_.Feed(event)) {
    visible_ = !visible_;
    spdlog::info("debug overlay {}", visible_ ? "shown" : "hidden");
    return true;
  }
  if (!visible_) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  if (IsPointer(event.type)) return io.WantCaptureMouse;
  if (IsKeyboard(event.type)) return io.WantCaptureKeyboard;
  // Other kinds of event reach ImGui and the game alike.
  return false;
}

void DebugOverlay::Draw(const GGame::Tutorial* tutorial) {
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (options_) optionsWindow_.Draw(*options_);
  stateWindow_.Draw(eng::Engine::Current(), tutorial);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace debug
