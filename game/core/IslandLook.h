#pragma once
// IslandLook: how an island looks, as its content file writes it.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Shapes.h"

namespace GGame {

/// Its currency (the icon's sprite and tint, on the coin counter and the hiring panel) and the colour of its ground.
struct IslandLook {
  std::string coinIcon = "icon_cash";
  std::string currency = "cash";  ///< what the island pays in, as the player is told on arrival
  glm::vec4 coinColor{1.0f, 0.82f, 0.25f, 1.0f};
  glm::vec4 ground = eng::render::palette::kGrass;
};

}  // namespace GGame
