/*
 * Polls on a timer whether the skip offer may show, and on a click hides it and asks for a
 * rewarded video. Only an earned reward ends the level as a success, in a callback that allows for
 * the controller being gone by then.
 */
#include "ui/SkipButton.h"

#include "ads/Ads.h"
#include "engine/core/Time.h"
#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/ScreenServices.h"

namespace GGame {

void SkipButton::Update() {
  if (!game.IsGameState()) return;
  const float now = eng::Time::time();
  // Both times start at -1000, so the first frame in play checks at once. After a check at 10.0 s
  // the next waits until past 10.5 s.
  if (now - m_lastClickSkipTime <= kPressHoldOff || now - m_lastCheckVideoTime <= kCheckInterval) return;
  UpdateSkipButton();
  m_lastCheckVideoTime = now;
}

void SkipButton::UpdateSkipButton() {
  if (!EnableSkip || !Button) return;
  const bool show = game.CurrentLevel >= StartShowLevel && AdFlow::IsRewardedReady(AdPlacement::SkipReward);
  if (Button->activeSelf() != show) Button->SetActive(show);
}

void SkipButton::OnClickSkip() {
  m_lastClickSkipTime = eng::Time::time();
  Hide();
  AdFlow::Rewarded(AdPlacement::SkipReward, [game = eng::Ref<GamePlay>(&game)](bool earned) {
    if (!earned) return;
    const int level = game ? game->CurrentLevel : 0;
    ScreenServices::Current().SetLastRewardVideoLevel(level);
    AdFlow::Report([level](GAWrapper& ga) { ga.PE_SkipClick(level); });
    if (GamePlay* live = game.Get()) {  // gone: the session ended before the video did
      // Set before GameSuccess, so the flag already holds while the success is handled.
      live->IsSkipping = true;
      live->GameSuccess();
    }
  });
}

void SkipButton::Hide() {
  if (Button) Button->SetActive(false);
}

}  // namespace GGame
