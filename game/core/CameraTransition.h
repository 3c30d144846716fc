#pragma once
// CameraTransition: blends a second camera's picture over its own camera's through a material. The renderer has
// no post pass yet, so the component keeps its fields and prepares the render target description once both
// the material and the second camera are set; drawing the blend is the renderer's part.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

/// What the transition asks the renderer to draw the second camera into.
struct TransitionTarget {
  glm::ivec2 size{0};  ///< the screen's pixels
  int depthBits = 16;
  int colorBits = 32;  ///< ARGB
  int antiAliasing = 2;
  std::string textureName = "_SecondTex";
};

/// The blend material: which effect, and the pass for linear or gamma colour.
struct TransitionMaterial {
  std::string effect;
  float blend = 0;  ///< 0 shows the own camera, 1 the second one
};

class CameraTransition : public eng::Behaviour {
public:
  std::optional<TransitionTarget> renderTexture;  ///< made on first use
  std::optional<TransitionMaterial> material;
  eng::Ref<eng::GameObject> SecondCamera;

  void LateUpdate() override;
};

}  // namespace GGame
