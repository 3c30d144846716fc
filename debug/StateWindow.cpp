/*
 * Prints live game values as rows of text, reading everything afresh on each draw and keeping
 * nothing between frames. Draw opens the window and runs three sections in turn: game, island and
 * frame timing. Values that may be absent are checked for null, so the window also works when no
 * game is running.
 */
#include "debug/StateWindow.h"

#include <imgui.h>

#include "debug/ScopedWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/core/GamePlay.h"
#include "game/core/Tutorial.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace debug {
namespace {

const char* StateName(GGame::GameState state) {
  switch (state) {
    case GGame::GameState::Hall: return "Hall";
    case GGame::GameState::Gaming: return "Gaming";
    case GGame::GameState::Result: return "Result";
  }
  // Reached only by a value outside the three named states, so the %s it feeds still gets a valid
  // string.
  return "?";
}

// A profile value that may not exist for this island.
template <class Value>
void Row(const char* label, const Value* value) {
  // The label is padded to 12 columns to line the values up. A null value prints a dash, which
  // keeps it distinct from a real 0.
  if (value) ImGui::Text("%-12s %d", label, value->Value());
  else ImGui::Text("%-12s -", label);
}

}  // namespace

void StateWindow::Draw(eng::Engine& engine, const GGame::Tutorial* tutorial) {
  ScopedWindow window("Game state", {10, 210}, {250, 250});
  // Returning early still ends the ImGui window, because the ScopedWindow destructor calls End.
  if (!window.open()) return;
  DrawGame(tutorial);
  ImGui::Separator();
  DrawIsland();
  ImGui::Separator();
  DrawFrame(engine);
}

void StateWindow::DrawGame(const GGame::Tutorial* tutorial) {
  const GGame::GamePlay* game = GGame::GamePlay::Instance();
  ImGui::Text("%-12s %s", "state", game ? StateName(game->gameState) : "no game");
  ImGui::Text("%-12s %s", "stage ready", game && game->IsStageReady ? "yes" : "no");
  if (tutorial) ImGui::Text("%-12s %d", "guide step", tutorial->Step());
  else ImGui::Text("%-12s finished", "guide step");
}

void StateWindow::DrawIsland() {
  GGame::User& user = GGame::Game::User();
  // Island numbers start at 1 but the profile lookups take an index from 0, so island 3 reads
  // index 2.
  const int index = user.LevelNum() - 1;
  ImGui::Text("%-12s %d", "island", user.LevelNum());
  Row("spendable", user.IslandCoins(index));
  Row("banked", user.BankedCoins(index));
  Row("recruiters", user.RecruiterIdx(index));
  Row("guards", user.GuradIdx(index));
}

void StateWindow::DrawFrame(eng::Engine& engine) {
  const eng::render::FrameStats& stats = engine.Module<eng::render::Renderer>().stats();
  // The delta is in seconds: 0.016 prints as 16.00 ms.
  ImGui::Text("%-12s %.2f ms", "frame", engine.time.unscaledDeltaTime * 1000.0f);
  ImGui::Text("%-12s %.2f ms", "collect", stats.collectMs);
  ImGui::Text("%-12s %.2f ms", "draw", stats.drawMs);
  ImGui::Text("%-12s %d / %d", "draws/inst.", stats.drawCalls, stats.instances);
}

}  // namespace debug
