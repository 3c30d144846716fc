#pragma once
// DeformableMesh: a mesh of its own on one object (a copy of a procedural shape whose vertices may move), drawn
// in one colour. Shared shapes stay instanced in the renderer; only objects that really change carry one of
// these, so denting one car never touches the meshes of the rest of the scene.

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace GGame {

class DeformableMesh : public eng::render::Drawable {
public:
  glm::vec4 color{1.0f};

  const eng::render::MeshData& mesh() const { return m_mesh; }
  const eng::render::MeshBounds& bounds() const { return m_bounds; }
  /// Takes a mesh in the object's local units.
  void SetMesh(eng::render::MeshData mesh);
  /// Moves the vertices to positions (one per vertex; a list of another length is refused), then recomputes
  /// normals and bounds.
  bool SetPositions(const std::vector<glm::vec3>& positions);
  std::vector<glm::vec3> Positions() const;

  void Submit(eng::render::RenderList& out, const eng::render::SubmitContext& context) const override;

private:
  eng::render::MeshData m_mesh;
  eng::render::MeshBounds m_bounds;
};

}  // namespace GGame
