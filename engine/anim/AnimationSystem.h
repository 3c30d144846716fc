#pragma once
// AnimationSystem: the engine module that advances every enabled Animator and Animation once per frame, in
// frame phase 7 (after tweens and routines, before LateUpdate), with scaled time. Made on first use by the
// components themselves: Engine::Current().Module<AnimationSystem>().
#include "engine/core/Engine.h"

namespace eng {

class Animator;
class Animation;

class AnimationSystem final : public EngineModule {
public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;

  /// One frame's advance of `dt` scaled seconds; animators added during it start next frame.
  void Advance(float dt);

  // --- registration, used by the components themselves
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);

private:
  Engine& engine_;
  BehaviourList animators_;
  BehaviourList animations_;
};

}  // namespace eng
