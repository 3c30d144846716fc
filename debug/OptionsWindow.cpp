#include "debug/OptionsWindow.h"

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

#include "debug/ScopedWindow.h"
#include "debug/TemplateScreens.h"
#include "game/profile/Game.h"
#include "game/profile/SROptions.h"
#include "game/profile/User.h"

namespace debug {

// Opens the template screens so a tester can try every flow; the reward pop-ups load their own scenes. While a
// trace is written, the buttons' centres (window fractions from the top-left) go to it whenever they move, so a
// window test can press them.
void OptionsWindow::DrawScreens() {
  ImGui::Separator();
  ImGui::TextUnformatted("Screens");
  nlohmann::ordered_json places = nlohmann::ordered_json::object();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  int i = 0;
  for (const TemplateScreen& screen : TemplateScreens()) {
    if (i++ % 3 != 0) ImGui::SameLine();
    if (ImGui::Button(screen.label)) OpenTemplateScreen(screen.name);
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    places[screen.name] = {(low.x + high.x) * 0.5f / display.x, (low.y + high.y) * 0.5f / display.y};
  }
  if (!eng::Trace::enabled() || !ImGui::IsItemVisible()) return;
  std::string text = places.dump();
  if (text == tracedButtons_) return;
  tracedButtons_ = std::move(text);
  eng::Trace::Event("overlay_screens", {{"buttons", places}});
}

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
  if (ImGui::SliderInt("LevelNum", &level, 1, GGame::Game::User().IslandCount(), "%d", ImGuiSliderFlags_AlwaysClamp) &&
      level != options.LevelNum())
    options.SetLevelNum(level);
  DrawScreens();
}

}  // namespace debug
