/*
 * Keeps the current tutorial step and the guide line's state, and reports only real changes of
 * either to listeners.
 */
#include "game/core/Tutorial.h"

#include "engine/core/Trace.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

bool Tutorial::Finished() const { return Game::User().FinishGuide.Value(); }

void Tutorial::Finish() { Game::User().FinishGuide.SetValue(true); }

bool Tutorial::AllowsHirePanel() const {
  return Finished() || step_ == TutorialStep::HireRecruiters || step_ == TutorialStep::HireGuards ||
         step_ == TutorialStep::HireMoreGuards;
}

// The new step is stored before the event goes out, so a listener that reads Step() already sees
// it.
void Tutorial::SetStep(int step) {
  if (step == step_) return;
  step_ = step;
  eng::Trace::Event(kTraceEvent, {{"step", step}});
  stepChanged.Invoke(step);
}

void Tutorial::Advance(int from, int to) {
  if (!Finished() && step_ == from) SetStep(to);
}

void Tutorial::ShowLine(bool shown) {
  if (shown == lineShown_) return;
  lineShown_ = shown;
  lineShownChanged.Invoke(shown);
}

}  // namespace GGame
