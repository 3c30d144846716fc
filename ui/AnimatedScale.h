#pragma once
// AnimatedScale: shows an Animator's states on an element as a uniform scale. Each listed state moves the scale
// from `from` to `to` over one play with an ease; a looping state swings out to `to` and back every play. The
// animator owns time and events; this only poses, in LateUpdate (after animation has advanced), and only while
// the animator is enabled and in a listed state, so a stopped animator leaves the scale where its owner put it.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ease.h"

namespace GGame {

class AnimatedScale : public eng::Behaviour {
public:
  struct Pose {
    std::string state;
    float from = 1;
    float to = 1;
    eng::Ease ease = eng::Ease::OutQuad;
  };

  eng::Ref<eng::Animator> Source;
  std::vector<Pose> poses;

  void LateUpdate() override;
};

}  // namespace GGame
