/*
 * Places a shape by its object's transform and hands it to the render list, with a blob shadow
 * when asked.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace eng::render {

glm::mat4 MeshRenderer::ModelMatrix() const {
  return glm::scale(glm::translate(transform().localToWorldMatrix(), offset), size);
}

void MeshRenderer::Submit(RenderList& out, const SubmitContext&) const {
  const glm::mat4 model = ModelMatrix();
  out.AddMesh(shape, model, color, emissive);
  if (!castShadow) return;
  const glm::vec3 scale = transform().lossyScale() * size;
  const float radius = shadowRadius > 0 ? shadowRadius : 0.6f * std::max(scale.x, scale.z);
  const glm::vec3 centre = glm::vec3(model[3]);
  // The height is the object's own, so raising the mesh by its offset leaves the blob on the
  // ground.
  out.AddShadow({centre.x, transform().position().y, centre.z}, radius);
}

}  // namespace eng::render
