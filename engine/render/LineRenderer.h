#pragma once
// LineRenderer: a flat ribbon through world points with a crawling arrow texture (the guide line).
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Drawable.h"

namespace eng::render {

class LineRenderer final : public Drawable {
public:
  static constexpr float kGroundLift = 0.04f;  ///< world units a flat line is drawn above its points
  std::vector<glm::vec3> positions;            ///< world points; fewer than two draw nothing
  float width = 0.6f;                          ///< world units
  glm::vec4 color{1.0f, 1.0f, 1.0f, 0.9f};
  float tileLength = 1.0f;  ///< world length of one arrow
  float crawlSpeed = 1.5f;  ///< arrows per second moving from the first point to the last
  bool faceCamera = false;  ///< false: lies flat, facing up (a path on the ground)

  void Submit(RenderList& out, const SubmitContext& context) const override;
};

/// Ribbon triangles for a polyline (3 vertices per triangle); uv.x runs along the line in tiles.
std::vector<TexturedVertex> BuildRibbon(const std::vector<glm::vec3>& points, float width, glm::vec3 facing,
                                        float tileLength, float uvShift, glm::vec4 color);

}  // namespace eng::render
