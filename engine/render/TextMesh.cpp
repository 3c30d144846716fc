/*
 * Draws a text label, with an optional leading icon, as textured quads in the world. Submit picks
 * the line height, lays the text out at that size, places icon and text as one block around the
 * anchor, and hands the glyphs to AddWorldText, once more beforehand if there is an outline.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng::render {

// `right` and `up` should be unit vectors, as their length scales the glyphs. The v coordinates
// are swapped so each quad's lower edge gets the glyph's bottom atlas row; otherwise letters would
// stand on their heads.
void AddWorldText(RenderList& out, const TextLayout& layout, glm::vec3 topLeft, glm::vec3 right, glm::vec3 up,
                  glm::vec4 color) {
  const TextureRef atlas{TextureKind::Font, nullptr};
  auto at = [&](float x, float y) { return topLeft + right * x + up * y; };
  for (const GlyphQuad& g : layout.glyphs)  // atlas rows run top-down, layout y runs up
    out.AddWorldQuad(atlas, {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y), at(g.min.x, g.max.y)},
                     {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, color);
}

// Grows distant text to keep a minimum share of the viewport height. With minScreenHeight 0.03 and
// a scale of 1.07, distance 40 needs about 1.12 units; at distance 10 it is 0.28, so a
// characterSize of 0.5 wins.
float TextMesh::LineHeight(const SubmitContext& context) const {
  if (minScreenHeight <= 0.0f) return characterSize;
  const float distance = glm::length(transform().position() + offset - context.cameraPosition);
  return std::max(characterSize, minScreenHeight * distance / context.screenPerUnitAtOne);
}

void TextMesh::Submit(RenderList& out, const SubmitContext& context) const {
  // Empty text also drops the icon.
  if (!context.font || text.empty() || placedHidden) return;
  const LineAlign align = alignment == TextAlign::Left    ? LineAlign::Left
                          : alignment == TextAlign::Right ? LineAlign::Right
                                                          : LineAlign::Center;
  const float size = LineHeight(context);
  const TextLayout layout = context.font->Layout(text, size, align);
  const glm::vec3 right = faceCamera ? context.cameraRight : transform().right();
  const glm::vec3 up = faceCamera ? context.cameraUp : transform().up();
  const bool withIcon = icon && icon->hasPixels();
  const float iconSide = withIcon ? size * kIconScale : 0.0f;
  const float iconGap = withIcon ? size * 0.15f : 0.0f;
  const float width = layout.size.x + iconSide + iconGap;  // the icon leads, the pair aligns as one
  const float shift = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? width : width * 0.5f;
  // Left edge of the block at mid-height. `offset` is added along the world axes, unaffected by
  // the object's rotation.
  const glm::vec3 middleLeft = transform().position() + offset - right * shift + up * placedShift;
  if (withIcon) {
    const glm::vec3 c = middleLeft + right * (iconSide * 0.5f);
    const glm::vec3 hr = right * (iconSide * 0.5f), hu = up * (iconSide * 0.5f);
    out.AddWorldQuad({TextureKind::Sprite, icon}, {c - hr - hu, c + hr - hu, c + hr + hu, c - hr + hu}, {0, 0}, {1, 1},
                     color);
  }
  const glm::vec3 topLeft = middleLeft + right * (iconSide + iconGap) + up * (layout.size.y * 0.5f);
  // One copy shifted right and down by 6% of the line height, submitted first so the text blends
  // over it.
  if (outline.a > 0) {
    const float d = size * 0.06f;
    AddWorldText(out, layout, topLeft + (right - up) * d, right, up, outline);
  }
  AddWorldText(out, layout, topLeft, right, up, color);
}

}  // namespace eng::render
