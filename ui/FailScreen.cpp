#include "ui/FailScreen.h"

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/ScreenServices.h"

namespace GGame {

namespace {
void RestartGame() {
  if (GamePlay* game = GamePlay::Instance()) game->Restart();
}
}  // namespace

void FailScreen::OnCountDownFinish() {
  if (!m_break) Restart(true);
}

void FailScreen::Restart(bool needAds) {
  if (GamePlay* game = GamePlay::Instance()) game->m_score = 0;
  if (!needAds) {
    RestartGame();
    return;
  }
  const int level = AdFlow::Level();
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_FailPageInterstitialOnClickRestart(level); }, RestartGame, true);
}

void FailScreen::ShowNoThank() {
  if (BtnNoThank) BtnNoThank->SetActive(true);
}

void FailScreen::OnClickSkip() {
  ScreenServices::Current().PlayButtonSound();
  const int level = AdFlow::Level();
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_FailScreen_Skip(level); });
  AdFlow::Rewarded(AdPlacement::SkipReward, [](bool) { RestartGame(); });
}

void FailScreen::Break() {
  m_break = true;
  if (m_seq) m_seq.Kill();
}

void FailScreen::OnClickVideoRevive() {
  ScreenServices::Current().PlayButtonSound();
  Break();
  const int level = AdFlow::Level();
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_VideoReviveClick(true, level); });
  AdFlow::Rewarded(AdPlacement::Revive, [level](bool earned) {
    if (!earned) {
      RestartGame();
      return;
    }
    AdFlow::Report([level](GAWrapper& ga) {
      ga.PE_VideoRevive(level);
      ga.RE_VideRevive();
    });
    if (GamePlay* game = GamePlay::Instance()) game->EnterGameState();
  });
}

void FailScreen::OnClickNoThanks() {
  ScreenServices::Current().PlayButtonSound();
  const int level = AdFlow::Level();
  AdFlow::Report([level](GAWrapper& ga) {
    ga.PE_VideoReviveClick(false, level);
    ga.PE_FailScreen_Restart(level);
  });
  Break();
  Restart(true);
}

}  // namespace GGame
