#pragma once
// GuideManager: the tutorial's guide line, the view of the Tutorial. The line runs from the avatar to the target of
// the current step and is shown or hidden as the tutorial says; once the tutorial is finished the manager's object
// deactivates itself for good.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/TutorialStep.h"

namespace eng::render {
class LineRenderer;
}

namespace GGame {

class Tutorial;

class GuideManager : public eng::Behaviour {
public:
  static constexpr int kStepCount = TutorialStep::Count;

  /// tutorial: the model drawn; it outlives the manager.
  explicit GuideManager(Tutorial& tutorial) : tutorial_(tutorial) {}

  std::vector<eng::Ref<eng::Transform>> guides;      ///< target of each step, index = step
  eng::Ref<eng::render::LineRenderer> lineRenderer;  ///< point 0 follows the avatar, point 1 the target

  /// Deactivates the manager once the tutorial is over; otherwise draws the line to the current target.
  void ShowLineGuide();
  /// Sets the step to 1 (bound in the scene).
  void FinishStep1();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void ShowLine(bool shown);

  Tutorial& tutorial_;
  eng::Event<bool>::Id lineSub_ = 0;
};

}  // namespace GGame
