#pragma once
// Helpers prefab code uses to compose looks out of MeshRenderers on child objects.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace eng::render {

struct ShapeDef {
  Shape shape = Shape::Box;
  glm::vec3 size{1.0f};
  glm::vec4 color{1.0f};
  glm::vec3 position{0.0f};  ///< local to the parent
  glm::vec3 rotation{0.0f};  ///< local Euler degrees
  float emissive = 0.0f;
  bool castShadow = false;
  std::string name = "Shape";
};

/// A child object of `parent` (a scene root when null) carrying one MeshRenderer built from `def`.
MeshRenderer* MakeShape(Transform* parent, const ShapeDef& def);
MeshRenderer* MakeBox(Transform* parent, glm::vec3 size, glm::vec4 color, glm::vec3 position = glm::vec3(0.0f));

/// Colours the game's looks share (RGBA 0..1).
namespace palette {
inline constexpr glm::vec4 kPink{0.93f, 0.27f, 0.53f, 1.0f};
inline constexpr glm::vec4 kTracksuit{0.12f, 0.55f, 0.42f, 1.0f};
inline constexpr glm::vec4 kGold{0.95f, 0.76f, 0.2f, 1.0f};
inline constexpr glm::vec4 kCash{0.35f, 0.75f, 0.35f, 1.0f};
inline constexpr glm::vec4 kGlass{0.7f, 0.9f, 1.0f, 0.35f};
inline constexpr glm::vec4 kWood{0.62f, 0.43f, 0.25f, 1.0f};
inline constexpr glm::vec4 kSand{0.93f, 0.86f, 0.65f, 1.0f};
inline constexpr glm::vec4 kGrass{0.45f, 0.72f, 0.35f, 1.0f};
inline constexpr glm::vec4 kSea{0.2f, 0.55f, 0.8f, 1.0f};
}  // namespace palette

}  // namespace eng::render
