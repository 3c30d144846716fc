/*
 * Each frame, maps the animator's phase in the first matching pose to an eased scale.
 */
#include "ui/AnimatedScale.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace GGame {

void AnimatedScale::LateUpdate() {
  const eng::Animator* animator = Source.Get();
  if (!animator || !animator->isActiveAndEnabled()) return;
  const auto pose =
      std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return animator->IsInState(p.state); });
  if (pose == poses.end()) return;
  const eng::AnimatorState* state = animator->controller()->FindState(pose->state);
  float t = animator->posePhase();
  // Phases 0.25, 0.5 and 0.75 become 0.5, 1 and 0.5; folding before the ease makes the way back
  // mirror the way out.
  if (state && state->loop) t = 1 - std::abs(2 * t - 1);  // out and back within one play
  const float scale = pose->from + (pose->to - pose->from) * eng::Evaluate(pose->ease, t);
  transform().setLocalScale(glm::vec3(scale, scale, 1));
}

}  // namespace GGame
