#pragma once
// Env: a theme's fog colour. A theme object applies it when it becomes active; Apply() does so again on demand.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace GGame {

class Env : public eng::Behaviour {
public:
  glm::vec4 FogColor{1.0f, 1.0f, 1.0f, 1.0f};

  /// Makes FogColor the scene's fog colour (alpha is not used by fog).
  void Apply();
  void OnEnable() override { Apply(); }
};

}  // namespace GGame
