#pragma once
// The UI as triangles: turns the canvases' draw lists into textured batches in framebuffer pixels (origin
// lower-left), honouring fills (horizontal, vertical, radial), text alignment and the colours the draw list
// already multiplied (tints, canvas-group alpha). No GL here; the renderer draws the batches last.
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderList.h"
#include "engine/ui/DrawList.h"

namespace eng::render {

/// `framebufferScale` converts window pixels (the draw list's unit after pixelsPerUnit) to framebuffer pixels.
void BuildUiOverlay(const std::vector<ui::CanvasDraw>& canvases, const Font* font, float framebufferScale,
                    std::vector<TriangleBatch>& out);

/// The filled part of a rectangle as a triangle fan around its centre: `fraction` of a full turn starting at
/// `origin` (0 bottom, 1 right, 2 top, 3 left), clockwise or not. uv spans the rectangle 0..1.
std::vector<TexturedVertex> RadialFill(glm::vec2 min, glm::vec2 max, float fraction, int origin, bool clockwise,
                                       glm::vec4 color);

}  // namespace eng::render
