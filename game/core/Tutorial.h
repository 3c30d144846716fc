#pragma once
// Tutorial: the first-time player's guided loop on the first island. Step() is the current step (TutorialStep,
// kept in memory only: an unfinished tutorial starts again with a wiped store); Finished() is the profile's
// "FinishGuide". The components where each step's action happens move it on (Advance) and, while it runs, refuse
// the actions of other steps (Allows). Every change of the step is traced ("guide") and raised on stepChanged.
//
// The guide line is the tutorial's cue on the ground; the first room entry hides it and the first landed cash
// shows it again (lineShownChanged). One Tutorial per composed game, handed to whoever reads or moves it.
#include "engine/core/Event.h"
#include "game/core/TutorialStep.h"

namespace GGame {

class Tutorial {
public:
  static constexpr const char* kTraceEvent = "guide";

  int Step() const { return step_; }
  /// The profile's "FinishGuide": the tutorial is over for good.
  bool Finished() const;
  /// Stores the end of the tutorial ("FinishGuide"); the step stays where it was.
  void Finish();
  /// True when the tutorial is over or at `step`: an action that belongs to `step` may happen.
  bool Allows(int step) const { return Finished() || step_ == step; }
  /// The hiring panel opens at the steps that hire (HireRecruiters, HireGuards, HireMoreGuards) or after the end.
  bool AllowsHirePanel() const;

  /// Sets the step whatever it was; a change is traced and raised.
  void SetStep(int step);
  /// Moves from `from` to `to` while the tutorial runs and is at `from`; otherwise nothing happens.
  void Advance(int from, int to);

  bool LineShown() const { return lineShown_; }
  void ShowLine(bool shown);

  eng::Event<int> stepChanged;        ///< the new step
  eng::Event<bool> lineShownChanged;  ///< the guide line shown or hidden

private:
  int step_ = TutorialStep::HireRecruiters;
  bool lineShown_ = true;
};

}  // namespace GGame
