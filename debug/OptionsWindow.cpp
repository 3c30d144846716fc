#include "debug/OptionsWindow.h"

#include <imgui.h>

#include "debug/ScopedWindow.h"
#include "game/core/SROptions.h"
#include "game/core/User.h"

namespace debug {

void OptionsWindow::Draw(GGame::SROptions& options) {
  ScopedWindow window("Options", {10, 10}, {250, 190});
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
}

}  // namespace debug
