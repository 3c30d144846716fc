#include "debug/OptionsWindow.h"

#include <imgui.h>
#include <iterator>

#include "debug/ScopedWindow.h"
#include "game/core/GamePlay.h"
#include "game/core/SROptions.h"
#include "game/core/User.h"
#include "ui/UIManager.h"

namespace debug {

namespace {
struct ScreenEntry {
  const char* label;
  void (GGame::UIManager::*show)();
};
constexpr ScreenEntry kScreens[] = {
    {"Success", &GGame::UIManager::ShowSuccScreen},   {"Fail", &GGame::UIManager::ShowFailUI},
    {"Revive 1", &GGame::UIManager::ShowReviveScreen}, {"Revive 2", &GGame::UIManager::ShowReviveScreen2},
    {"Pause", &GGame::UIManager::ShowPausedScreen},    {"Shop", &GGame::UIManager::ShowShopScreen},
};

// Opens the template screens so a tester can try every flow; the reward pop-ups load their own scenes.
void DrawScreens() {
  ImGui::Separator();
  ImGui::TextUnformatted("Screens");
  GGame::UIManager* screens = GGame::UIManager::Instance();
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    if (i % 3 != 0) ImGui::SameLine();
    if (ImGui::Button(kScreens[i].label) && screens) (screens->*kScreens[i].show)();
  }
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  if (ImGui::Button("Coin reward") && game) game->ShowCoinReward();
  ImGui::SameLine();
  if (ImGui::Button("Skin reward") && game) game->ShowSkinReward();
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
