#pragma once
// LabelLayout: keeps world labels readable where they meet on screen. Each frame the labels are taken in order of
// priority (the avatar's count, then needs and prices, then counters); a label that would cover one already placed,
// or sit under a HUD button, moves a line up, a line down or two down, and when none is free it is not drawn that
// frame.
// Only what the renderer draws changes; the game's logic never reads it.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace eng::render {

class Camera;
class TextMesh;

struct LabelBox {
  ui::Rect rect;  ///< screen pixels, origin lower-left
  int priority = 0;
};

/// The vertical pixel shift each label is drawn with, or nullopt when it is hidden. `screen`: the drawable area.
std::vector<std::optional<float>> PlaceLabels(const std::vector<LabelBox>& labels, const std::vector<ui::Rect>& blocked,
                                              const ui::Rect& screen);

/// The opaque HUD elements that labels keep clear of, in drawn pixels (the screen's pixels x pixelScale): buttons and
/// panels, not full-screen layers.
std::vector<ui::Rect> HudBlockers(const std::vector<ui::CanvasDraw>& canvases, float pixelScale);

/// Where an active label is drawn on a `pixels` screen through `camera`, before any shift.
struct PlacedLabel {
  TextMesh* label = nullptr;
  LabelBox box;
  float worldPerPixel = 0.0f;  ///< world units of one screen pixel at the label's depth
};
std::vector<PlacedLabel> ProjectLabels(const Camera& camera, glm::vec2 pixels);

/// Lays out every active label for this frame (sets each one's placedShift and placedHidden); returns where they
/// went, hidden ones left out.
std::vector<PlacedLabel> LayOutLabels(const Camera& camera, glm::vec2 pixels, const std::vector<ui::Rect>& blocked);

}  // namespace eng::render
