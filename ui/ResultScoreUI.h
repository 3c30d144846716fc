#pragma once
// ResultScoreUI: the score, best score and new-record mark of a result screen.
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class ResultScoreUI : public UIScreen {
public:
  explicit ResultScoreUI(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  eng::Ref<eng::ui::Text> ScoreText;
  eng::Ref<eng::GameObject> NewRecord;
  eng::Ref<eng::ui::Text> BestScoreText;

  void Refresh();
};

}  // namespace GGame
