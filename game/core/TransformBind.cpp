/*
 * Copies the target's pose to this object each frame; without a target or while not following, the
 * last pose stays.
 */
#include "game/core/TransformBind.h"

namespace GGame {

void TransformBind::Update() {
  eng::Transform* target = Target.Get();
  if (!m_follow || !target) return;
  transform().setPosition(target->TransformPoint(Offset));
  transform().setRotation(target->rotation() * eng::EulerToQuat(Rotate));
}

}  // namespace GGame
