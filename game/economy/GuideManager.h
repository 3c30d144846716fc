#pragma once
// GuideManager: the tutorial. GuideIdx is the current step (0 to 10, kept in memory only: an unfinished tutorial
// starts again with a wiped store); the components where each step's action happens advance it through
// SetGuideIdx and refuse the actions of other steps. The guide line runs from the avatar to the target of the
// current step. Once "FinishGuide" is set the manager's object deactivates itself for good.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/TutorialStep.h"

namespace eng::render {
class LineRenderer;
}

namespace GGame {

class GuideStep;

class GuideManager : public eng::Behaviour {
public:
  static constexpr int kStepCount = TutorialStep::Count;

  std::vector<eng::Ref<eng::Transform>> guides;  ///< target of each step, index = step
  int GuideIdx = 0;
  eng::Ref<eng::render::LineRenderer> lineRenderer;  ///< point 0 follows the avatar, point 1 the target
  eng::Ref<class GGame::GuideStep> guideStep;        ///< nothing reads it (the class, not the step function)

  /// The manager of the running game (the one made current by MakeCurrent), or null.
  static GuideManager* Current();

  /// Writes the step and traces it ("guide").
  void SetGuideIdx(int step);
  /// Deactivates the manager once the tutorial is over; otherwise draws the line to the current target.
  void ShowLineGuide();
  /// Sets the step to 1.
  void FinishStep1();
  /// Shows or hides the guide line's object.
  void ShowLine(bool shown);
  /// Makes this the running game's manager, the one the tutorial's callers reach.
  void MakeCurrent();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace GGame
