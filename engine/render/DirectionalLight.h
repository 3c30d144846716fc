#pragma once
// DirectionalLight: the scene's one sun; it shines along its object's forward. Without one the renderer
// uses a light from above and in front.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace eng::render {

class DirectionalLight final : public Behaviour {
public:
  glm::vec3 color{1.0f, 0.97f, 0.9f};
  float intensity = 1.0f;

  /// The first active and enabled light of the loaded scenes, or null.
  static DirectionalLight* current();
};

}  // namespace eng::render
