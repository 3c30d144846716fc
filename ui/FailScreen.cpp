/*
 * Each way out of the fail pop-up ends in a restart or, after an earned revive video, in play
 * going on. The ad callbacks hold the game rather than this screen, so they still work when the
 * pop-up is gone first.
 */
#include "ui/FailScreen.h"

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/ScreenServices.h"

namespace GGame {

void FailScreen::OnCountDownFinish() {
  if (!m_break) Restart(true);
}

void FailScreen::Restart(bool needAds) {
  // Cleared before any ad, so both the direct and the delayed restart begin without the old score.
  game.m_score = 0;
  if (!needAds) {
    game.Restart();
    return;
  }
  const int level = game.CurrentLevel;
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_FailPageInterstitialOnClickRestart(level); },
      [game = eng::Ref<GamePlay>(&game)] {
        if (GamePlay* live = game.Get()) live->Restart();  // gone: the session ended before the ad did
      },
      true);
}

void FailScreen::ShowNoThank() {
  if (BtnNoThank) BtnNoThank->SetActive(true);
}

void FailScreen::OnClickSkip() {
  ScreenServices::Current().PlayButtonSound();
  const int level = game.CurrentLevel;
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_FailScreen_Skip(level); });
  AdFlow::Rewarded(AdPlacement::SkipReward, [game = eng::Ref<GamePlay>(&game)](bool) {
    if (GamePlay* live = game.Get()) live->Restart();  // gone: the session ended before the video did
  });
}

// Stops the countdown twice over: the flag makes a late OnCountDownFinish do nothing, and the
// tween is killed if there is one.
void FailScreen::Break() {
  m_break = true;
  if (m_seq) m_seq.Kill();
}

void FailScreen::OnClickVideoRevive() {
  ScreenServices::Current().PlayButtonSound();
  // Must come before the video, or a countdown ending during playback would restart the level.
  Break();
  const int level = game.CurrentLevel;
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_VideoReviveClick(true, level); });
  AdFlow::Rewarded(AdPlacement::Revive, [level, game = eng::Ref<GamePlay>(&game)](bool earned) {
    if (!earned) {
      if (GamePlay* live = game.Get()) live->Restart();  // gone: the session ended before the video did
      return;
    }
    // Reported before the game is checked, so an earned revive counts even if the session has
    // ended.
    AdFlow::Report([level](GAWrapper& ga) {
      ga.PE_VideoRevive(level);
      ga.RE_VideRevive();
    });
    if (GamePlay* live = game.Get()) live->EnterGameState();  // gone: the session ended before the video did
  });
}

void FailScreen::OnClickNoThanks() {
  ScreenServices::Current().PlayButtonSound();
  const int level = game.CurrentLevel;
  AdFlow::Report([level](GAWrapper& ga) {
    ga.PE_VideoReviveClick(false, level);
    ga.PE_FailScreen_Restart(level);
  });
  Break();
  // Restart does not look at m_break, so the Break above holds back only the countdown.
  Restart(true);
}

}  // namespace GGame
