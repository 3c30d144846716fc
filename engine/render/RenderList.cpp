/*
 * Gathers one frame's meshes, shadows and textured triangles into buckets and batches. CullOutside
 * must come before the meshes and shadows it should filter, since the test runs as each one is
 * added; world triangles are not tested. SortOpaque belongs after the last AddMesh, as it orders
 * just what the buckets hold by then. Clear empties the geometry and turns culling off, but leaves
 * the view and light as they were.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>

namespace eng::render {

namespace {

// Skips Plane while filling, which leaves exactly the last slot free for it; the other shapes keep
// their enum order.
constexpr std::array<Shape, static_cast<size_t>(Shape::Count)> OpaqueOrder() {
  std::array<Shape, static_cast<size_t>(Shape::Count)> order{};
  size_t next = 0;
  for (size_t i = 0; i < order.size(); ++i)
    if (static_cast<Shape>(i) != Shape::Plane) order[next++] = static_cast<Shape>(i);
  order[next] = Shape::Plane;
  return order;
}

glm::vec3 Origin(const MeshInstance& m) { return glm::vec3(m.model[3]); }

}  // namespace

const std::array<Shape, static_cast<size_t>(Shape::Count)> RenderList::kOpaqueOrder = OpaqueOrder();

void RenderList::SortOpaque(glm::vec3 eye) {
  for (size_t i = 0; i < opaque.size(); ++i) {
    auto& bucket = opaque[i];
    if (static_cast<Shape>(i) == Shape::Plane)
      std::sort(bucket.begin(), bucket.end(),
                [](const MeshInstance& a, const MeshInstance& b) { return Origin(a).y > Origin(b).y; });
    else
      std::sort(bucket.begin(), bucket.end(), [eye](const MeshInstance& a, const MeshInstance& b) {
        // Squared distances sort the same way and save the square roots.
        return glm::distance2(Origin(a), eye) < glm::distance2(Origin(b), eye);
      });
  }
}

Frustum Frustum::Of(const glm::mat4& m) {
  // glm stores matrices by column, so a row takes element i from each of the four columns.
  const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Frustum f;
  // Inside the clip volume means -w <= x, y, z <= w; each side is a plane in world space.
  for (int axis = 0; axis < 3; ++axis) {
    // For x, -w <= x becomes dot(row(3) + row(0), point) >= 0, and the next line does the same for
    // x <= w.
    f.planes[axis * 2] = row(3) + row(axis);
    f.planes[axis * 2 + 1] = row(3) - row(axis);
  }
  // With unit normals the plane equation gives a true distance that Overlaps can compare with a
  // radius; the lower bound avoids dividing by zero.
  for (glm::vec4& p : f.planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return f;
}

bool Frustum::Overlaps(glm::vec3 centre, float radius) const {
  // A sphere near a corner can pass all six tests and still be outside, so the result may keep too
  // much.
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

bool Frustum::OverlapsUnitShape(const glm::mat4& model) const {
  // Half the sum of the axis lengths bounds the unit cube even under shear.
  const float radius =
      0.5f * (glm::length(glm::vec3(model[0])) + glm::length(glm::vec3(model[1])) + glm::length(glm::vec3(model[2])));
  // An unscaled model gets radius 1.5, well over the cube's half diagonal of about 0.87, so the
  // test errs towards keeping.
  return Overlaps(glm::vec3(model[3]), radius);
}

void RenderList::CullOutside(const glm::mat4& viewProjection) { culling_ = Frustum::Of(viewProjection); }

void RenderList::AddMesh(Shape shape, const glm::mat4& model, glm::vec4 color, float emissive) {
  if (culling_ && !culling_->OverlapsUnitShape(model)) return;  // every shape fits the unit cube
  auto& bucket = color.a < 0.999f ? blended : opaque;
  bucket[static_cast<size_t>(shape)].push_back({model, color, emissive});
}

void RenderList::AddShadow(glm::vec3 position, float radius) {
  if (!Visible(position, radius * 1.5f)) return;          // the quad's corners lie within 1.5 radii
  const glm::vec3 p = position + glm::vec3(0, 0.02f, 0);  // just above the ground, under everything standing on it
  const glm::vec4 shade{0, 0, 0, 0.35f};
  auto& v = shadows.vertices;
  const glm::vec3 a = p + glm::vec3(-radius, 0, -radius), b = p + glm::vec3(radius, 0, -radius),
                  c = p + glm::vec3(radius, 0, radius), d = p + glm::vec3(-radius, 0, radius);
  v.insert(v.end(), {{a, {0, 0}, shade},
                     {b, {1, 0}, shade},
                     {c, {1, 1}, shade},
                     {a, {0, 0}, shade},
                     {c, {1, 1}, shade},
                     {d, {0, 1}, shade}});
}

TriangleBatch& RenderList::BatchFor(std::vector<TriangleBatch>& batches, const TextureRef& texture) {
  // Looks at the last batch alone, because blended triangles must keep their submission order:
  // textures A, B, A make three batches. The returned reference holds until the vector next grows.
  if (batches.empty() || !(batches.back().texture == texture)) batches.push_back({texture, {}});
  return batches.back();
}

void RenderList::AddWorldTriangles(const TextureRef& texture, const TexturedVertex* vertices, size_t count) {
  if (count == 0) return;
  auto& batch = BatchFor(world, texture);
  batch.vertices.insert(batch.vertices.end(), vertices, vertices + count);
}

void RenderList::AddWorldQuad(const TextureRef& texture, const std::array<glm::vec3, 4>& c, glm::vec2 uv0,
                              glm::vec2 uv1, glm::vec4 color) {
  const TexturedVertex v[6] = {{c[0], {uv0.x, uv0.y}, color}, {c[1], {uv1.x, uv0.y}, color},
                               {c[2], {uv1.x, uv1.y}, color}, {c[0], {uv0.x, uv0.y}, color},
                               {c[2], {uv1.x, uv1.y}, color}, {c[3], {uv0.x, uv1.y}, color}};
  AddWorldTriangles(texture, v, 6);
}

void RenderList::Clear() {
  for (auto& bucket : opaque) bucket.clear();
  for (auto& bucket : blended) bucket.clear();
  shadows.vertices.clear();
  world.clear();
  overlay.clear();
  culling_.reset();
}

}  // namespace eng::render
