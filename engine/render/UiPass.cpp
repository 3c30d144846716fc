/*
 * Converts canvas draw lists into triangle batches in framebuffer pixels. BuildUiOverlay scales an
 * item's rectangle once, then AddImage and AddText append to the batch that RenderList::BatchFor
 * returns for their texture. Plain and straight fills end in AddRect, while radial fills go
 * through RadialFill, which returns separate triangles. Canvases and items are handled in the
 * order given, so that order decides what is submitted later.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::render {
namespace {

// Two triangles sharing the diagonal from a, the lower-left corner, to b, the upper-right. uv0
// belongs to a and uv1 to b, so swapping their y flips the picture.
void AddRect(TriangleBatch& batch, glm::vec2 a, glm::vec2 b, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color) {
  batch.vertices.insert(batch.vertices.end(), {{{a.x, a.y, 0}, {uv0.x, uv0.y}, color},
                                               {{b.x, a.y, 0}, {uv1.x, uv0.y}, color},
                                               {{b.x, b.y, 0}, {uv1.x, uv1.y}, color},
                                               {{a.x, a.y, 0}, {uv0.x, uv0.y}, color},
                                               {{b.x, b.y, 0}, {uv1.x, uv1.y}, color},
                                               {{a.x, b.y, 0}, {uv0.x, uv1.y}, color}});
}

// An image without usable pixels takes the white texture and so shows as a flat rectangle in its
// colour.
TextureRef TextureOf(const ui::Image& image) {
  if (image.sprite && image.sprite->hasPixels()) return {TextureKind::Sprite, image.sprite};
  return {TextureKind::White, nullptr};
}

void AddImage(std::vector<TriangleBatch>& out, const ui::Image& image, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
  TriangleBatch& batch = RenderList::BatchFor(out, TextureOf(image));
  // fillAmount counts just for the Filled type; other types draw whole whatever it says.
  if (image.type != ui::Image::Type::Filled || image.fillAmount() >= 1.0f) {
    AddRect(batch, min, max, {0, 0}, {1, 1}, color);
    return;
  }
  const float f = image.fillAmount();
  if (f <= 0) return;
  using Method = ui::Image::FillMethod;
  if (image.fillMethod == Method::Radial360) {
    const auto fan = RadialFill(min, max, f, image.fillOrigin, image.fillClockwise, color);
    batch.vertices.insert(batch.vertices.end(), fan.begin(), fan.end());
    return;
  }
  // Radial fills have returned by now, and whatever is not Horizontal fills along y.
  const int axis = image.fillMethod == Method::Horizontal ? 0 : 1;
  const bool fromFar = image.fillOrigin == 1;  // right or top
  glm::vec2 a = min, b = max, uv0{0, 0}, uv1{1, 1};
  // Rectangle and uv are cut by the same share, so the picture is revealed and not squeezed. A
  // quarter fill from the right of 0..100 covers x 75..100 with u 0.75..1.
  if (fromFar) {
    a[axis] = max[axis] - (max[axis] - min[axis]) * f;
    uv0[axis] = 1 - f;
  } else {
    b[axis] = min[axis] + (max[axis] - min[axis]) * f;
    uv1[axis] = f;
  }
  AddRect(batch, a, b, uv0, uv1, color);
}

void AddText(std::vector<TriangleBatch>& out, const Font& font, const ui::Text& text, glm::vec2 min, glm::vec2 max,
             float unitScale, glm::vec4 color) {
  using A = ui::TextAnchor;
  // Relies on the anchor order asserted below: value 5 gives column 2 and row 1, the right edge at
  // middle height.
  const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
  const LineAlign align = column == 0 ? LineAlign::Left : column == 1 ? LineAlign::Center : LineAlign::Right;
  const TextLayout layout = font.Layout(text.VisibleText(), text.fontSize * unitScale, align);
  const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - layout.size.x) * 0.5f : max.x - layout.size.x;
  // This is the text's top edge, from which the layout runs down. In a rectangle from 0 to 40,
  // middle text 20 high gets top 30 and spans 10 to 30.
  const float top = row == 0 ? max.y : row == 1 ? (min.y + max.y + layout.size.y) * 0.5f : min.y + layout.size.y;
  static_assert(static_cast<int>(A::LowerRight) == 8, "anchors are a 3 x 3 grid, upper rows first");
  TriangleBatch& batch = RenderList::BatchFor(out, {TextureKind::Font, nullptr});
  // The v values are swapped because atlas rows run top-down while y here runs up.
  for (const GlyphQuad& g : layout.glyphs)
    AddRect(batch, {x + g.min.x, top + g.min.y}, {x + g.max.x, top + g.max.y}, {g.uvMin.x, g.uvMax.y},
            {g.uvMax.x, g.uvMin.y}, color);
}

}  // namespace

std::vector<TexturedVertex> RadialFill(glm::vec2 min, glm::vec2 max, float fraction, int origin, bool clockwise,
                                       glm::vec4 color) {
  std::vector<TexturedVertex> fan;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= 0) return fan;
  const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // Angles run counter-clockwise from +x, so origin 0 starts at -90 degrees, straight down. The
  // double modulo folds any origin into 0..3: -1 becomes 3, which starts at 180 degrees, the left.
  const float start = glm::radians(-90.0f + 90.0f * static_cast<float>(((origin % 4) + 4) % 4));
  // The sign carries the direction, so the sampling below works the same both ways.
  const float sweep = glm::two_pi<float>() * fraction * (clockwise ? -1.0f : 1.0f);
  // Sample the sweep every few degrees and exactly at the rectangle's corners, so no corner is cut off.
  std::vector<float> at;
  // A full turn gets 90 steps of 4 degrees; tiny fills still get two.
  const int steps = std::max(2, static_cast<int>(std::ceil(fraction * 90.0f)));
  for (int i = 0; i <= steps; ++i) at.push_back(static_cast<float>(i) / static_cast<float>(steps));
  for (glm::vec2 corner : {half, glm::vec2(-half.x, half.y), -half, glm::vec2(half.x, -half.y)}) {
    float turn = (std::atan2(corner.y, corner.x) - start) / sweep;  // fraction of the sweep where it lies
    // Adds or removes whole turns until the corner lies at or after the start. For a quarter fill
    // of a square, counter-clockwise from the bottom, the lower-right corner gives 45 / 90 = 0.5
    // and is kept, while the lower-left gives -0.5, wraps to 3.5 and is dropped.
    turn -= std::floor(turn * std::abs(sweep) / glm::two_pi<float>()) * glm::two_pi<float>() / std::abs(sweep);
    if (turn > 0 && turn < 1) at.push_back(turn);
  }
  // Corners were appended after the even samples, and the fan joins neighbours, so they must be in
  // sweep order.
  std::sort(at.begin(), at.end());
  // A point on the rectangle's edge in direction a.
  auto edge = [&](float a) {
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const float tx = std::abs(d.x) < 1e-6f ? 1e9f : half.x / std::abs(d.x);
    const float ty = std::abs(d.y) < 1e-6f ? 1e9f : half.y / std::abs(d.y);
    return centre + d * std::min(tx, ty);
  };
  auto vertex = [&](glm::vec2 p) {
    // The lower bound avoids dividing by zero for a rectangle without width or height.
    const glm::vec2 uv = (p - min) / glm::max(max - min, glm::vec2(1e-6f));
    return TexturedVertex{{p.x, p.y, 0}, uv, color};
  };
  // The centre is repeated for each pair of neighbouring samples, because the batch takes
  // independent triangles and not a GL fan.
  for (size_t i = 1; i < at.size(); ++i)
    fan.insert(fan.end(),
               {vertex(centre), vertex(edge(start + sweep * at[i - 1])), vertex(edge(start + sweep * at[i]))});
  return fan;
}

void BuildUiOverlay(const std::vector<ui::CanvasDraw>& canvases, const Font* font, float framebufferScale,
                    std::vector<TriangleBatch>& out) {
  for (const ui::CanvasDraw& canvas : canvases) {
    // Scales rectangles and font size alike: 1.5 pixels per unit on a framebuffer scale of 2 gives
    // 3, so a 10 unit font is laid out at 30 pixels.
    const float unitScale = canvas.pixelsPerUnit * framebufferScale;
    for (const ui::DrawItem& item : canvas.items) {
      const glm::vec2 min = item.rect.min * unitScale, max = item.rect.max() * unitScale;
      if (item.image) AddImage(out, *item.image, min, max, item.color);
      // Comes after the image so an item's text is submitted over its own background. Without a
      // loaded font the images are still built.
      if (item.text && font && font->loaded()) AddText(out, *font, *item.text, min, max, unitScale, item.color);
    }
  }
}

}  // namespace eng::render
