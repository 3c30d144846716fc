/*
 * Plays the state from a random normalised time; without an animator nothing happens.
 */
#include "framework/utils/AnimStartRandom.h"

#include "engine/core/Random.h"

namespace GGame {

void AnimStartRandom::Start() {
  if (eng::Animator* animator = Anim.Get())
    animator->Play(animName, eng::Random::Range(startTimeRangeMin, startTimeRangeMax));
}

}  // namespace GGame
