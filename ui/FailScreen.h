#pragma once
// FailScreen: the fail pop-up with a revive video, a skip video and a decline button. No countdown runs when it
// opens; OnCountDownFinish is for scenes that bind one.
#include "engine/core/TweenManager.h"
#include "ui/UISingletonScreen.h"

namespace GGame {

class GamePlay;

class FailScreen : public UISingletonScreen<FailScreen> {
public:
  explicit FailScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  eng::Ref<eng::GameObject> BtnNoThank;
  bool CanRevive = true;
  eng::Tween m_seq;
  bool m_break = false;

  void OnCountDownFinish();
  void Restart(bool needAds);
  void ShowNoThank();
  void OnClickSkip();
  void OnClickVideoRevive();
  void OnClickNoThanks();

private:
  void Break();
};

}  // namespace GGame
