#pragma once
// RenderSettings: scene-wide look (fog, ambient light). Scene builders set it; it outlives scene loads.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace eng::render {

class RenderSettings final : public EngineModule {
public:
  explicit RenderSettings(Engine&) {}
  glm::vec3 fogColor{0.55f, 0.8f, 0.95f};
  float fogDensity = 0.012f;  ///< exponential-squared, per world unit; 0 turns fog off
  glm::vec3 ambientLight{0.5f, 0.5f, 0.55f};
};

/// The current engine's settings.
RenderSettings& GetRenderSettings();

}  // namespace eng::render
