#pragma once
// AnimStartRandom: starts an animator state at a random point, so a crowd of identical figures does not move
// in step.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class AnimStartRandom : public eng::Behaviour {
public:
  eng::Ref<eng::Animator> Anim;
  std::string animName;
  float startTimeRangeMin = 0;  ///< normalised time
  float startTimeRangeMax = 1;

  /// Plays animName from a normalised time drawn uniformly in [startTimeRangeMin, startTimeRangeMax].
  void Start() override;
};

}  // namespace GGame
