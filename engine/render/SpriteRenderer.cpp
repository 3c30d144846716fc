/*
 * Turns a sprite into one world quad, built from a centre and two half-edge vectors, and adds it
 * to the render list. A missing sprite or one without pixels adds nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace eng::render {

void SpriteRenderer::Submit(RenderList& out, const SubmitContext& context) const {
  if (!sprite || !sprite->hasPixels()) return;
  const Transform& t = transform();
  const glm::vec3 scale = t.lossyScale();
  const glm::vec3 centre = t.TransformPoint(offset);
  // The object's scale counts just for the fixed orientation; a camera-facing sprite keeps its
  // plain world size, although its offset is still scaled by TransformPoint.
  const glm::vec3 halfRight = (faceCamera ? context.cameraRight : t.right() * scale.x) * (size.x * 0.5f);
  const glm::vec3 halfUp = (faceCamera ? context.cameraUp : t.up() * scale.y) * (size.y * 0.5f);
  // Sprite rows run bottom-up, so v = 0 is the bottom edge.
  out.AddWorldQuad({TextureKind::Sprite, sprite},
                   {centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
                    centre - halfRight + halfUp},
                   {0, 0}, {1, 1}, color);
}

}  // namespace eng::render
