#pragma once
// ProgressUI: the level numbers and progress bar of a result screen.
#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class ProgressUI : public UIScreen {
public:
  explicit ProgressUI(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  eng::Ref<eng::ui::Text> CurrLevelNum1, CurrLevelNum2, NextLevelNum1, NextLevelNum2;
  eng::Ref<eng::ui::Image> ProgressBar;
  glm::vec2 ProgressBarRange{0.0f, 1.0f};  ///< fill at progress 0 and at progress 1
  eng::Ref<eng::ui::Text> CompletedText;
  eng::Ref<eng::ui::Text> CleardText;

  void SetLevel(int lv);
  /// p is clamped to 0..1 first.
  void SetProgresss(float p);
  void RefreshResultUI(bool succ);
};

}  // namespace GGame
