/*
 * The animation's end event leads to Dismiss, which offers an interstitial and then moves on to
 * the next level.
 */
#include "ui/CompleteScreen.h"

#include <fmt/format.h>

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"

namespace GGame {

void CompleteScreen::Start() {
  if (LevelText) LevelText->text = fmt::format("LEVEL {}", game.CurrentLevel);
}

void CompleteScreen::Dismiss() {
  // Copied now, so the report names the level just completed whatever the game holds when the ad
  // callback runs.
  const int level = game.CurrentLevel;
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_SuccessPageInterstitialOnClickNext(level); },
      [self = eng::Ref<CompleteScreen>(this)] {
        if (self) self->NextLevel();
      });
}

bool CompleteScreen::HandleAnimationEvent(std::string_view handler) {
  if (handler != kAnimFinishEvent) return false;
  OnAnimFinish();
  return true;
}

void CompleteScreen::NextLevel() {
  game.ResetGame(false);
  game.EnterGameState();
}

}  // namespace GGame
