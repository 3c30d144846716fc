/*
 * Both functions restart the state through Play and differ only in the phase they pass, 0 or 1.
 */
#include "ui/AnimatorPose.h"

#include "engine/anim/Animator.h"

namespace GGame {

void PlayFromStart(eng::Animator* animator, std::string_view state) {
  if (animator) animator->Play(state, 0.0f);
}

void ShowFinalPose(eng::Animator* animator, std::string_view state) {
  if (animator) animator->Play(state, 1.0f);
}

}  // namespace GGame
