#pragma once
// StateWindow: what a tester checks at a glance: the game state, the island, the tutorial step, the island's
// spendable and banked balances, its hire counters and the frame time split into logic and drawing.
namespace eng {
class Engine;
}

namespace GGame {
class Tutorial;
}

namespace debug {

class StateWindow {
public:
  /// Draws the game state window (call between ImGui::NewFrame and ImGui::Render).
  void Draw(eng::Engine& engine, const GGame::Tutorial* tutorial);

private:
  void DrawGame(const GGame::Tutorial* tutorial);
  void DrawIsland();
  void DrawFrame(eng::Engine& engine);
};

}  // namespace debug
