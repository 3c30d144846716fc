/*
 * Gives people their shared animation and following helpers; without an animator, playing a state
 * does nothing and the current clip reads as empty.
 */
#include "game/crowd/PerSon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace GGame {

void PerSon::Awake() {
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
}

void PerSon::PlayState(std::string_view state) {
  if (eng::Animator* a = anim.Get()) a->Play(state);
}

std::string_view PerSon::CurrentClip() const {
  const eng::Animator* a = anim.Get();
  return a ? a->GetCurrentClipName() : std::string_view();
}

void PerSon::KeepWalking(std::string_view walkState) {
  if (CurrentClip() != walkState) PlayState(walkState);
}

void PerSon::FaceAlong(glm::vec3 direction) {
  const glm::vec3 flat{direction.x, 0.0f, direction.z};
  // A direction pointing almost straight up or down has no usable ground part (length up to
  // 0.0001), so the person keeps its heading.
  if (glm::dot(flat, flat) > 1e-8f) transform().LookAt(transform().position() + flat);
}

void PerSon::FollowExactly(const eng::Transform* leader) {
  if (!CanFollow || !target) return;
  if (leader) FaceAlong(leader->forward());
  transform().setPosition(target->position());
}

}  // namespace GGame
