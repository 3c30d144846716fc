#pragma once
// FailScreen: the fail pop-up with a revive video, a skip video and a decline button. No countdown runs when it
// opens; OnCountDownFinish is for scenes that bind one.
#include "engine/core/TweenManager.h"
#include "ui/UISingletonScreen.h"

namespace GGame {

class FailScreen : public UISingletonScreen<FailScreen> {
public:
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
