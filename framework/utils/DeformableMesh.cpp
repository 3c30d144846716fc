/*
 * Holds a mesh whose vertices can be moved at run time and submits it as lit world-space
 * triangles. SetMesh and SetPositions recompute m_bounds after changing m_mesh, which keeps the
 * two in step. Submit works on copies and leaves the stored mesh untouched.
 */
#include "framework/utils/DeformableMesh.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace GGame {

namespace {
// Light baked into the vertex colours: world batches are unlit, so the faces are shaded here.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(-0.3f, 1.0f, -0.4f));
constexpr float kAmbient = 0.55f;
}  // namespace

void DeformableMesh::SetMesh(eng::render::MeshData mesh) {
  m_mesh = std::move(mesh);
  m_bounds = eng::render::ComputeBounds(m_mesh);
}

bool DeformableMesh::SetPositions(const std::vector<glm::vec3>& positions) {
  // Positions are matched to vertices by index and the triangle indices are kept, so the counts
  // must agree.
  if (positions.size() != m_mesh.vertices.size()) {
    spdlog::error("DeformableMesh on {}: {} positions for {} vertices, mesh left as it was", gameObject().name,
                  positions.size(), m_mesh.vertices.size());
    return false;
  }
  for (size_t i = 0; i < positions.size(); ++i) m_mesh.vertices[i].position = positions[i];
  // Submit shades from the normals, so they have to follow the moved vertices.
  eng::render::RecalculateNormals(m_mesh);
  m_bounds = eng::render::ComputeBounds(m_mesh);
  return true;
}

std::vector<glm::vec3> DeformableMesh::Positions() const {
  std::vector<glm::vec3> positions;
  positions.reserve(m_mesh.vertices.size());
  for (const auto& v : m_mesh.vertices) positions.push_back(v.position);
  return positions;
}

void DeformableMesh::Submit(eng::render::RenderList& out, const eng::render::SubmitContext&) const {
  const glm::mat4 model = transform().localToWorldMatrix();
  // The inverse transpose keeps normals perpendicular to their faces under non-uniform scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  std::vector<eng::render::TexturedVertex> triangles;
  triangles.reserve(m_mesh.indices.size());
  // Expands the indices into a flat list, repeating shared vertices.
  for (uint32_t index : m_mesh.indices) {
    const eng::render::Vertex& v = m_mesh.vertices[index];
    const glm::vec3 normal = glm::normalize(normalMatrix * v.normal);
    // Faces turned away keep 0.55; a dot product of 0.5 gives 0.55 + 0.45 * 0.5 = 0.775.
    const float light = kAmbient + (1 - kAmbient) * std::max(0.0f, glm::dot(normal, kTowardsLight));
    triangles.push_back(
        {glm::vec3(model * glm::vec4(v.position, 1)), {0.5f, 0.5f}, glm::vec4(glm::vec3(color) * light, color.a)});
  }
  out.AddWorldTriangles({eng::render::TextureKind::White, nullptr}, triangles.data(), triangles.size());
}

}  // namespace GGame
