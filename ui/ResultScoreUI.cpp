/*
 * Copies the run's score and the stored best into the result texts and shows either the best-score
 * line or the new-record mark, never both; empty references are skipped.
 */
#include "ui/ResultScoreUI.h"

#include <string>

#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void ResultScoreUI::Refresh() {
  if (ScoreText) ScoreText->text = std::to_string(game.Score());
  const bool record = game.IsNewRecord;
  if (BestScoreText) {
    BestScoreText->text = "Best score: " + std::to_string(Game::User().BestScore.Value());
    BestScoreText->gameObject().SetActive(!record);
  }
  if (NewRecord) NewRecord->SetActive(record);
}

}  // namespace GGame
