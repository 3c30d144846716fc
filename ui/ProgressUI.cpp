/*
 * Writes a run's level and progress into the result screen's texts and bar. RefreshResultUI reads
 * both from the controller and passes them to the two setters; empty references are skipped.
 */
#include "ui/ProgressUI.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/core/GamePlay.h"

namespace GGame {

namespace {
void SetText(eng::ui::Text* text, const std::string& value) {
  if (text) text->text = value;
}
void Show(eng::ui::Text* text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}
}  // namespace

void ProgressUI::SetLevel(int lv) {
  for (auto* t : {CurrLevelNum1.Get(), CurrLevelNum2.Get()}) SetText(t, std::to_string(lv));
  for (auto* t : {NextLevelNum1.Get(), NextLevelNum2.Get()}) SetText(t, std::to_string(lv + 1));
}

void ProgressUI::SetProgresss(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  // Maps progress linearly onto the range: with a range of 0.2 to 0.8, p = 0.25 gives a fill of
  // 0.35.
  if (ProgressBar) ProgressBar->setFillAmount(ProgressBarRange.x + p * (ProgressBarRange.y - ProgressBarRange.x));
}

void ProgressUI::RefreshResultUI(bool succ) {
  const int level = game.CurrentLevel;
  const float progress = game.Progress();
  SetLevel(level);
  SetProgresss(progress);
  Show(CleardText.Get(), succ);
  Show(CompletedText.Get(), !succ);
  if (succ) SetText(CleardText.Get(), fmt::format("Level {} cleared!", level));
  else SetText(CompletedText.Get(), fmt::format("{}% completed", static_cast<int>(progress * 100.0f)));
}

}  // namespace GGame
