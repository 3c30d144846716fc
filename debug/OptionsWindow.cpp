#include "debug/OptionsWindow.h"

#include <imgui.h>

#include "debug/ScopedWindow.h"
#include "debug/TemplateScreens.h"
#include "game/core/SROptions.h"
#include "game/core/User.h"

namespace debug {

namespace {
// Opens the template screens so a tester can try every flow; the reward pop-ups load their own scenes.
void DrawScreens() {
  ImGui::Separator();
  ImGui::TextUnformatted("Screens");
  int i = 0;
  for (const TemplateScreen& screen : TemplateScreens()) {
    if (i++ % 3 != 0) ImGui::SameLine();
    if (ImGui::Button(screen.label)) screen.open();
  }
}
}  // namespace

void OptionsWindow::Draw(GGame::SROptions& options) {
  ScopedWindow window("Options", {10, 10}, {300, 300});
  if (!window.open()) return;
  if (ImGui::Button("ClearPlayerPrefs")) options.ClearPlayerPrefs();
  ImGui::TextWrapped("Wipes the store; the game keeps its values until the next start.");
  if (ImGui::Button("AddCoin1")) options.AddCoin1();
  ImGui::SameLine();
  if (ImGui::Button("AddCoin1000")) options.AddCoin1000();
  ImGui::SameLine();
  if (ImGui::Button("AddCoin10000")) options.AddCoin10000();
  int level = options.LevelNum();
  if (ImGui::SliderInt("LevelNum", &level, 1, GGame::User::kIslandCount, "%d", ImGuiSliderFlags_AlwaysClamp) &&
      level != options.LevelNum())
    options.SetLevelNum(level);
  DrawScreens();
}

}  // namespace debug
