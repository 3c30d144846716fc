/*
 * Shows the current level's number and leads on to the next level, either from the next button
 * through an interstitial or straight from the end of a coin fly.
 */
#include "ui/SuccScreen.h"

#include <fmt/format.h>

#include "game/core/GamePlay.h"
#include "ui/AdFlow.h"
#include "ui/ScreenServices.h"

namespace GGame {

void SuccScreen::Start() {
  if (LevelText) LevelText->text = fmt::format("LEVEL {}", game.CurrentLevel);
}

void SuccScreen::ClickNextLevel() {
  ScreenServices::Current().PlayButtonSound();
  const int level = game.CurrentLevel;
  AdFlow::Interstitial(
      level, [level](GAWrapper& ga) { ga.PE_SuccessPageInterstitialOnClickNext(level); },
      [self = eng::Ref<SuccScreen>(this)] {
        // The screen may be gone when the ad flow calls back; then nothing is advanced.
        if (self) self->NextLevel();
      });
}

void SuccScreen::NextLevel() {
  game.ResetGame(false);
  game.EnterGameState();
}

void SuccScreen::CoinFlyEnd() {
  if (TouchMask) TouchMask->SetActive(false);
  NextLevel();
}

}  // namespace GGame
