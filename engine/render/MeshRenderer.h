#pragma once
// MeshRenderer: one procedural shape in one colour, placed by its object's transform and its own offset and
// size. Several may sit on one object. Equal shapes across the scene draw in one instanced call.
#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace eng::render {

class MeshRenderer final : public Drawable {
public:
  Shape shape = Shape::Box;
  glm::vec4 color{1.0f};      ///< RGBA 0..1; alpha below 1 draws see-through (glass)
  float emissive = 0.0f;      ///< 0 lit, 1 glows in its own colour
  glm::vec3 size{1.0f};       ///< shape size in the object's local units
  glm::vec3 offset{0.0f};     ///< shape centre in the object's local units
  bool castShadow = false;    ///< a soft blob on the ground under the object
  float shadowRadius = 0.0f;  ///< world units; 0 derives it from the size

  /// The shape's model matrix: transform x offset x size.
  glm::mat4 ModelMatrix() const;
  void Submit(RenderList& out, const SubmitContext& context) const override;
};

}  // namespace eng::render
