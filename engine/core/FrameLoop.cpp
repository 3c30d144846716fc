#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// Fixed steps are counted from a sum of frame deltas; allow for rounding so 1/60 frames on a 1/60 step
// give exactly one step each.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

void FrameLoop::AdvanceClocks(float seconds) {
  TimeState& t = engine_->time;
  t.unscaledDeltaTime = std::clamp(seconds, 0.0f, maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;
  t.realtime += seconds;
}

void FrameLoop::RunPendingStarts() {
  auto pending = std::move(engine_->pendingStart);
  engine_->pendingStart.clear();
  for (auto& ref : pending)
    if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled()) b->RunStart();
}

void FrameLoop::RunFixedSteps() {
  TimeState& t = engine_->time;
  accumulator_ += t.deltaTime;
  fixedSteps_ = 0;
  while (accumulator_ + kStepEpsilon >= t.fixedDeltaTime) {
    accumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    engine_->behaviours.ForEach(kFixedUpdatePass, [](Behaviour& b) {
      if (b.started()) b.FixedUpdate();
    });
    if (hooks.physicsStep) hooks.physicsStep(t.fixedDeltaTime);
    t.inFixedStep = false;
    ++fixedSteps_;
  }
}

void FrameLoop::Step(float seconds) {
  Engine& e = *engine_;
  AdvanceClocks(seconds);
  e.time.inFrame = true;
  // 1. Platform events, input, UI events and their click handlers.
  if (hooks.input) hooks.input();
  // 2. Results that stand-in SDKs posted from other threads.
  e.mainThread.Drain();
  // 3. Fixed steps: FixedUpdate, physics, trigger enter / stay / exit. Start first so no behaviour steps unstarted.
  RunPendingStarts();
  RunFixedSteps();
  // 4. Start of newly active behaviours, then Update.
  RunPendingStarts();
  e.behaviours.ForEach(kUpdatePass, [](Behaviour& b) {
    if (b.started()) b.Update();
  });
  // 5. Tweens, before routines, so a routine waiting as long as a tween sees it finished.
  e.tweens.Update(e.time.deltaTime, e.time.unscaledDeltaTime);
  // 6. Routines waiting on time, a frame or a condition; then the named delayed calls that are due.
  e.routines.ResumeTimed();
  e.invokes.RunDue();
  // 7. Animation: state time and animation events.
  if (hooks.animate) hooks.animate(e.time.deltaTime);
  // 8. LateUpdate (cameras follow what moved this frame).
  e.behaviours.ForEach(kLateUpdatePass, [](Behaviour& b) {
    if (b.started()) b.LateUpdate();
  });
  // 9. Render.
  if (hooks.render) hooks.render();
  // 10. Routines waiting for the end of the frame.
  e.routines.ResumeEndOfFrame();
  // 11. Deferred destroys last, so everything earlier in the frame could still reach the objects; then scene
  //     loads, whose new objects start next frame.
  e.FlushDestroys();
  e.scenes.ProcessPending();
  e.FlushDestroys();
  e.time.inFrame = false;
  ++e.time.frameCount;
}

}  // namespace eng
