#pragma once
// RenderList: one frame as the GPU will see it, built on the CPU from the scene. Meshes are grouped per shape
// for instanced draws; textured triangles (labels, sprites, lines, shadows, the UI) are batched per texture in
// submission order. Building it needs no GL, so tests and benchmarks inspect it directly.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace eng::render {

struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  float emissive = 0.0f;  ///< 0 lit, 1 full colour regardless of light
};

/// The built-in textures plus procedural sprites.
enum class TextureKind { White, Font, Blob, Arrows, Sprite };

struct TextureRef {
  TextureKind kind = TextureKind::White;
  ui::SpritePtr sprite;  ///< set when kind is Sprite
  bool operator==(const TextureRef& o) const { return kind == o.kind && sprite == o.sprite; }
};

struct TexturedVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

struct TriangleBatch {
  TextureRef texture;
  std::vector<TexturedVertex> vertices;  ///< three per triangle
};

struct ViewData {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec4 clearColor{0.55f, 0.8f, 0.95f, 1.0f};
};

/// The six planes of a view-projection's clip volume, for leaving out what the camera cannot see.
struct Frustum {
  std::array<glm::vec4, 6> planes{};  ///< xyz the inward normal (unit length), w the offset
  static Frustum Of(const glm::mat4& viewProjection);
  /// False only when the sphere lies wholly outside.
  bool Overlaps(glm::vec3 centre, float radius) const;
  /// False only when a shape that fits the unit cube, placed by `model`, lies wholly outside.
  bool OverlapsUnitShape(const glm::mat4& model) const;
};

struct LightData {
  glm::vec3 direction{0.3f, -1.0f, 0.4f};  ///< the way the light travels, normalised
  glm::vec3 color{1.0f};
  glm::vec3 ambient{0.45f};
  glm::vec3 fogColor{0.55f, 0.8f, 0.95f};
  float fogDensity = 0.0f;  ///< exponential-squared fog per world unit
};

class RenderList {
public:
  /// From now on meshes and shadows wholly outside `viewProjection`'s view are left out (until Clear).
  void CullOutside(const glm::mat4& viewProjection);
  /// Adds a mesh instance; alpha below 1 goes to the blended pass.
  void AddMesh(Shape shape, const glm::mat4& model, glm::vec4 color, float emissive = 0.0f);
  /// A soft dark disc on the ground at `position` (its y is the ground height).
  void AddShadow(glm::vec3 position, float radius);
  /// Appends triangles (3 vertices each) to the world's textured batches.
  void AddWorldTriangles(const TextureRef& texture, const TexturedVertex* vertices, size_t count);
  /// A quad a-b-c-d (in order around its edge) with uv rectangle uv0..uv1.
  void AddWorldQuad(const TextureRef& texture, const std::array<glm::vec3, 4>& corners, glm::vec2 uv0, glm::vec2 uv1,
                    glm::vec4 color);
  void Clear();
  /// Orders the opaque instances so the depth test skips hidden pixels: nearest to `eye` first, and ground planes
  /// (drawn last, see kOpaqueOrder) from the highest layer down.
  void SortOpaque(glm::vec3 eye);

  /// Shape order of the opaque pass: planes last, so the ground only fills pixels nothing stands on.
  static const std::array<Shape, static_cast<size_t>(Shape::Count)> kOpaqueOrder;

  ViewData view;
  LightData light;
  std::array<std::vector<MeshInstance>, static_cast<size_t>(Shape::Count)> opaque;
  std::array<std::vector<MeshInstance>, static_cast<size_t>(Shape::Count)> blended;
  TriangleBatch shadows{{TextureKind::Blob}, {}};  ///< blob quads, after the opaque meshes
  std::vector<TriangleBatch> world;                ///< after the meshes, depth-tested, blended
  std::vector<TriangleBatch> overlay;              ///< the UI, in window pixels, after everything

  /// Appends to the last batch of `batches` when it uses the same texture, else opens a new one.
  static TriangleBatch& BatchFor(std::vector<TriangleBatch>& batches, const TextureRef& texture);

private:
  bool Visible(glm::vec3 centre, float radius) const { return !culling_ || culling_->Overlaps(centre, radius); }
  std::optional<Frustum> culling_;
};

}  // namespace eng::render
