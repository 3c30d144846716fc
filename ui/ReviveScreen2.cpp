/*
 * Extends the base offer with a figure countdown, a mask that blocks taps once closing starts, and
 * its own ending for a refusal: shot, wait, interstitial, restart. A retry keeps the base path.
 */
#include "ui/ReviveScreen2.h"

#include <cmath>
#include <string>

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"

namespace GGame {

void ReviveScreen2::UpdateCountdown() {
  if (!CountdownText || !CountdownBar) return;
  // A fill of 0.51 gives 4.08, shown as 5; exactly 0.5 shows 4.
  const int left = static_cast<int>(std::ceil(CountdownBar->fillAmount() * kCountdownSeconds));
  CountdownText->text = std::to_string(left);
}

void ReviveScreen2::OnClosing() {
  if (TouchMask) TouchMask->SetActive(true);
}

void ReviveScreen2::CloseWithoutRetry() {
  if (EnemyAni) EnemyAni->SetTrigger(kFireTrigger);
  // The wait runs even when no EnemyAni is set.
  Invoke(kOnEnemyShootEnd, EnemyFireDura, [this] { OnEnemyShootEnd(); });
}

void ReviveScreen2::OnEnemyShootEnd() {
  const int level = game.CurrentLevel;
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_SuccessPageInterstitialOnClickNext(level); },
      [self = eng::Ref<ReviveScreen2>(this)] {
        if (self) self->NextLevel();
      });
}

void ReviveScreen2::NextLevel() { game.Restart(); }

}  // namespace GGame
