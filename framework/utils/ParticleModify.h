#pragma once
// ParticleModify: recolours a set of particle systems at once (an effect tinted to match what it comes from).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace GGame {

class ParticleModify : public eng::Behaviour {
public:
  std::vector<eng::Ref<eng::render::ParticleSystem>> PsrColorNeedSets;

  /// Every live system of PsrColorNeedSets draws its pieces in c from now on.
  void SetColor(glm::vec4 c);
};

}  // namespace GGame
