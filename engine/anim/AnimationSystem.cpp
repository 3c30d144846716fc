/*
 * Connects the engine loop's animate hook to two lists, which components join and leave as they
 * are enabled and disabled.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace eng {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine_.loop.hooks.animate = [this](float dt) { Advance(dt); };
}

// The hook captures `this`, so it must not outlive the module.
AnimationSystem::~AnimationSystem() { engine_.loop.hooks.animate = nullptr; }

void AnimationSystem::Advance(float dt) {
  // Animators go first, so an enabled Animation started by one of their events already moves this
  // frame.
  animators_.ForEach(kEveryPass, [dt](Behaviour& b) { static_cast<Animator&>(b).Advance(dt); });
  animations_.ForEach(kEveryPass, [dt](Behaviour& b) { static_cast<Animation&>(b).Advance(dt); });
}

void AnimationSystem::Add(Animator& animator) { animators_.Add(&animator); }
void AnimationSystem::Remove(Animator& animator) { animators_.Remove(&animator); }
void AnimationSystem::Add(Animation& animation) { animations_.Add(&animation); }
void AnimationSystem::Remove(Animation& animation) { animations_.Remove(&animation); }

}  // namespace eng
