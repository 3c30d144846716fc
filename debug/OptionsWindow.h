#pragma once
// OptionsWindow: the testers' options page: every SROptions operation as a button, the island number as a
// slider that stays within the islands that exist, and a button for each template screen and reward pop-up.
#include <string>

namespace GGame {
class SROptions;
}

namespace debug {

class OptionsWindow {
public:
  /// Draws the page for `options` (call between ImGui::NewFrame and ImGui::Render).
  void Draw(GGame::SROptions& options);

private:
  void DrawScreens();
  std::string tracedButtons_;  // the screen buttons' places last written to the trace
};

}  // namespace debug
