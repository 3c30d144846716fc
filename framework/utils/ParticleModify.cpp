/*
 * Applies the colour once per call, so systems listed later keep theirs.
 */
#include "framework/utils/ParticleModify.h"

namespace GGame {

void ParticleModify::SetColor(glm::vec4 c) {
  for (auto& system : PsrColorNeedSets)
    if (system) system->SetColor(c);
}

}  // namespace GGame
