#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace eng::render {

void AddWorldText(RenderList& out, const TextLayout& layout, glm::vec3 topLeft, glm::vec3 right, glm::vec3 up,
                  glm::vec4 color) {
  const TextureRef atlas{TextureKind::Font, nullptr};
  auto at = [&](float x, float y) { return topLeft + right * x + up * y; };
  for (const GlyphQuad& g : layout.glyphs)  // atlas rows run top-down, layout y runs up
    out.AddWorldQuad(atlas, {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y), at(g.min.x, g.max.y)},
                     {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, color);
}

void TextMesh::Submit(RenderList& out, const SubmitContext& context) const {
  if (!context.font || text.empty()) return;
  const LineAlign align = alignment == TextAlign::Left ? LineAlign::Left
                          : alignment == TextAlign::Right ? LineAlign::Right
                                                          : LineAlign::Center;
  const TextLayout layout = context.font->Layout(text, characterSize, align);
  const glm::vec3 right = faceCamera ? context.cameraRight : transform().right();
  const glm::vec3 up = faceCamera ? context.cameraUp : transform().up();
  const float shift = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? layout.size.x
                                                                                           : layout.size.x * 0.5f;
  const glm::vec3 topLeft = transform().position() + offset - right * shift + up * (layout.size.y * 0.5f);
  if (outline.a > 0) {
    const float d = characterSize * 0.06f;
    AddWorldText(out, layout, topLeft + (right - up) * d, right, up, outline);
  }
  AddWorldText(out, layout, topLeft, right, up, color);
}

}  // namespace eng::render
