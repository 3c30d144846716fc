#include "engine/render/LineRenderer.h"

namespace eng::render {

std::vector<TexturedVertex> BuildRibbon(const std::vector<glm::vec3>& points, float width, glm::vec3 facing,
                                        float tileLength, float uvShift, glm::vec4 color) {
  std::vector<TexturedVertex> out;
  if (points.size() < 2 || width <= 0 || tileLength <= 0) return out;
  // One side vector per point, averaged over the segments meeting there so the ribbon bends without gaps.
  std::vector<glm::vec3> sides(points.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 along = points[i + 1] - points[i];
    const glm::vec3 side = glm::cross(facing, along);
    if (glm::length(side) < 1e-6f) continue;  // repeated point or a segment along the facing
    sides[i] += glm::normalize(side);
    sides[i + 1] += glm::normalize(side);
  }
  float distance = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = glm::length(points[i + 1] - points[i]);
    auto half = [&](size_t k) {
      return glm::length(sides[k]) < 1e-6f ? glm::vec3(0.0f) : glm::normalize(sides[k]) * (width * 0.5f);
    };
    const float u0 = distance / tileLength - uvShift, u1 = (distance + length) / tileLength - uvShift;
    const TexturedVertex a{points[i] - half(i), {u0, 0}, color}, b{points[i + 1] - half(i + 1), {u1, 0}, color},
        c{points[i + 1] + half(i + 1), {u1, 1}, color}, d{points[i] + half(i), {u0, 1}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
    distance += length;
  }
  return out;
}

void LineRenderer::Submit(RenderList& out, const SubmitContext& context) const {
  if (positions.size() < 2) return;
  const glm::vec3 facing =
      faceCamera ? context.cameraPosition - (positions.front() + positions.back()) * 0.5f : glm::vec3(0, 1, 0);
  // A path on the ground lies just above it and the blob shadows, or the ground's depth hides it.
  std::vector<glm::vec3> points = positions;
  if (!faceCamera)
    for (glm::vec3& p : points) p.y += kGroundLift;
  const auto vertices = BuildRibbon(points, width, facing, tileLength, context.time * crawlSpeed, color);
  out.AddWorldTriangles({TextureKind::Arrows, nullptr}, vertices.data(), vertices.size());
}

}  // namespace eng::render
