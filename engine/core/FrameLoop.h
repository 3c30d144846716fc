#pragma once
// FrameLoop: one frame of the game, in a fixed order of phases (see Step). Modules outside the core
// (input, physics, animation, rendering) plug into the phases through Hooks; the order stays stated here.
#include <functional>

namespace eng {

class Engine;

class FrameLoop {
public:
  struct Hooks {
    std::function<void()> input;             // phase 1: platform events, input, UI events, click handlers
    std::function<void(float)> physicsStep;  // phase 3, per fixed step after FixedUpdate: world step, triggers
    std::function<void(float)> animate;      // phase 7: animator time and animation events (scaled dt)
    std::function<void()> render;            // phase 9: skipped headless (left empty)
  };

  void Attach(Engine& engine) { engine_ = &engine; }
  /// Runs one frame that lasted `seconds` of wall time (capped at maximumDeltaTime).
  void Step(float seconds);

  Hooks hooks;
  /// Longest frame the game accepts; longer pauses are cut so physics does not spiral.
  float maximumDeltaTime = 1.0f / 3.0f;
  int fixedStepsLastFrame() const { return fixedSteps_; }

private:
  void AdvanceClocks(float seconds);
  void RunFixedSteps();
  void RunPendingStarts();
  Engine* engine_ = nullptr;
  double accumulator_ = 0;
  int fixedSteps_ = 0;
};

}  // namespace eng
