/*
 * Estimates a pixel box for each camera-facing label, hands out screen space greedily by priority,
 * and writes the outcome back into the labels. LayOutLabels runs the chain: ProjectLabels resets
 * and measures the labels, PlaceLabels picks a shift for each box, and the shifts are matched back
 * by index, so labels, boxes and shifts must keep one order. HudBlockers makes rectangles for the
 * `blocked` argument, which must be in the same pixel space as `pixels`.
 */
#include "engine/render/LabelLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng::render {
namespace {

// Average advance of the label font per line height, and the icon's share when a label has one.
constexpr float kAdvance = 0.55f;
constexpr float kIconShare = 1.25f;
// A HUD element covering this much of the screen is a layer (a backdrop, the touch pad), not a button.
constexpr float kLayerShare = 0.5f;
// Elements fainter than this let a label show through.
constexpr float kOpaqueAlpha = 0.6f;

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}
bool FreeAt(const ui::Rect& r, const std::vector<ui::Rect>& taken, const std::vector<ui::Rect>& blocked,
            const ui::Rect& screen) {
  // The whole box must fit, so a label partly off the screen counts as not free and one wider than
  // the screen is hidden.
  const bool onScreen =
      r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max().x <= screen.max().x && r.max().y <= screen.max().y;
  const auto hits = [&](const ui::Rect& o) { return Overlap(r, o); };
  return onScreen && std::none_of(taken.begin(), taken.end(), hits) &&
         std::none_of(blocked.begin(), blocked.end(), hits);
}

}  // namespace

std::vector<std::optional<float>> PlaceLabels(const std::vector<LabelBox>& labels, const std::vector<ui::Rect>& blocked,
                                              const ui::Rect& screen) {
  std::vector<size_t> order(labels.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so labels of equal priority keep their input order and the earlier one gets first
  // choice.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return labels[a].priority > labels[b].priority; });
  std::vector<std::optional<float>> shifts(labels.size());
  std::vector<ui::Rect> taken;
  for (size_t i : order) {
    const ui::Rect& r = labels[i].rect;
    // The extra tenth leaves a gap between stacked labels: a box 20 pixels tall tries 0, +22, -22,
    // then -44, and the first free place wins.
    const float step = r.size.y * 1.1f;
    for (const float shift : {0.0f, step, -step, -2.0f * step}) {
      const ui::Rect moved{r.min + glm::vec2(0.0f, shift), r.size};
      if (!FreeAt(moved, taken, blocked, screen)) continue;
      shifts[i] = shift;
      taken.push_back(moved);
      break;
    }
  }
  return shifts;
}

std::vector<ui::Rect> HudBlockers(const std::vector<ui::CanvasDraw>& canvases, float pixelScale) {
  std::vector<ui::Rect> blocked;
  for (const ui::CanvasDraw& canvas : canvases) {
    const ui::Rect area = canvas.canvas->rect();
    for (const ui::DrawItem& item : canvas.items) {
      if (!item.image || item.color.a < kOpaqueAlpha) continue;
      // Both areas are in canvas units, so this test needs no scaling.
      if (item.rect.size.x * item.rect.size.y > kLayerShare * area.size.x * area.size.y) continue;
      const float scale = canvas.pixelsPerUnit * pixelScale;
      blocked.push_back({item.rect.min * scale, item.rect.size * scale});
    }
  }
  return blocked;
}

std::vector<PlacedLabel> ProjectLabels(const Camera& camera, glm::vec2 pixels) {
  const float aspect = pixels.x / pixels.y;
  const float perUnitAtOne = 0.5f / std::tan(glm::radians(camera.VerticalFieldOfView(aspect)) * 0.5f);
  const Transform& view = camera.transform();
  const SubmitContext context{view.position(), view.right(), view.up(), 0.0f, nullptr, perUnitAtOne};
  std::vector<PlacedLabel> placed;
  ForEachActive<TextMesh>([&](TextMesh& label) {
    // Reset before the early returns, or a label skipped this time would keep its previous shift
    // or stay hidden.
    label.placedShift = 0.0f;
    label.placedHidden = false;
    if (label.text.empty() || !label.faceCamera) return true;
    const glm::vec3 at = camera.WorldToScreenPoint(label.transform().position() + label.offset, pixels);
    if (at.z <= camera.nearClipPlane) return true;
    // At depth 10 with perUnitAtOne 0.5 and 1000 pixels of height, one pixel covers 10 / 500 =
    // 0.02 world units, so a 0.4 unit line is 20 pixels tall.
    const float worldPerPixel = at.z / (perUnitAtOne * pixels.y);
    const float height = label.LineHeight(context) / worldPerPixel;
    const float glyphs = static_cast<float>(label.text.size());
    // An estimate, not a font measurement: 20 pixels tall with 4 characters and an icon gives 20 *
    // (2.2 + 1.25) = 69.
    const float width = height * (glyphs * kAdvance + (label.icon ? kIconShare : 0.0f));
    const float left = label.alignment == TextAlign::Left    ? at.x
                       : label.alignment == TextAlign::Right ? at.x - width
                                                             : at.x - width * 0.5f;
    placed.push_back(
        {&label, {ui::Rect{{left, at.y - height * 0.5f}, {width, height}}, label.priority}, worldPerPixel});
    return true;
  });
  return placed;
}

std::vector<PlacedLabel> LayOutLabels(const Camera& camera, glm::vec2 pixels, const std::vector<ui::Rect>& blocked) {
  std::vector<PlacedLabel> labels = ProjectLabels(camera, pixels);
  std::vector<LabelBox> boxes;
  for (const PlacedLabel& p : labels) boxes.push_back(p.box);
  const std::vector<std::optional<float>> shifts = PlaceLabels(boxes, blocked, ui::Rect{{0, 0}, pixels});
  std::vector<PlacedLabel> shown;
  for (size_t i = 0; i < labels.size(); ++i) {
    PlacedLabel& p = labels[i];
    p.label->placedHidden = !shifts[i];
    if (!shifts[i]) continue;
    // Stored in world units at the label's depth: 22 pixels at 0.02 become 0.44.
    p.label->placedShift = *shifts[i] * p.worldPerPixel;
    p.box.rect.min.y += *shifts[i];
    shown.push_back(p);
  }
  return shown;
}

}  // namespace eng::render
