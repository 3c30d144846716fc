#pragma once
// ScopedWindow: one overlay window for the scope it lives in; Begin on construction, the matching End on exit.
#include <imgui.h>

namespace debug {

class ScopedWindow {
public:
  explicit ScopedWindow(const char* title, ImVec2 position, ImVec2 size) {
    ImGui::SetNextWindowPos(position, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
    open_ = ImGui::Begin(title);
  }
  ~ScopedWindow() { ImGui::End(); }  // End pairs with every Begin, collapsed or not
  ScopedWindow(const ScopedWindow&) = delete;

  /// False while the window is collapsed: skip its contents.
  bool open() const { return open_; }

private:
  bool open_ = false;
};

}  // namespace debug
