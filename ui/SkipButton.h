#pragma once
// SkipButton: the HUD's skip offer. While playing it checks at most twice a second, and not within 2 s of a press,
// whether to show itself: from level StartShowLevel on, while a skip video is ready.
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class SkipButton : public UIScreen {
public:
  explicit SkipButton(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr float kPressHoldOff = 2.0f;
  static constexpr float kCheckInterval = 0.5f;

  eng::Ref<eng::GameObject> Button;
  float m_lastClickSkipTime = -1000.0f;  ///< seconds of game time
  float m_lastCheckVideoTime = -1000.0f;
  bool EnableSkip = true;
  int StartShowLevel = 3;

  void Update() override;
  void OnClickSkip();
  void Hide();
  void UpdateSkipButton();
};

}  // namespace GGame
