#pragma once
// SpriteRenderer: a world picture whose pixels game code computes (progress rings). One texture per sprite,
// uploaded again whenever the sprite's version changes.
#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/ui/Sprite.h"

namespace eng::render {

class SpriteRenderer final : public Drawable {
public:
  ui::SpritePtr sprite;     ///< null draws nothing
  glm::vec4 color{1.0f};    ///< multiplies the pixels
  glm::vec2 size{1.0f};     ///< world width and height
  glm::vec3 offset{0.0f};   ///< in the object's local units
  bool faceCamera = false;  ///< false: lies in the object's xy plane (rotate the object to lay it down)

  void Submit(RenderList& out, const SubmitContext& context) const override;
};

}  // namespace eng::render
