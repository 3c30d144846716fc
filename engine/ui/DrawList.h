#pragma once
// The UI as the renderer walks it: visible canvases bottom to top, and in each the visible graphics in draw
// order (parents before children, siblings in order) with their rectangles and final colours.
// The pointers are valid until the next frame step; do not keep them.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

class Canvas;
class Graphic;
class Image;
class Text;

struct DrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  ///< set for images (sprite, type and fill are read from it)
  const Text* text = nullptr;    ///< set for texts (string, size, alignment)
  Rect rect;                     ///< canvas units, scale included
  glm::vec4 color{1.0f};         ///< colour x button tint, alpha x every CanvasGroup above
};

struct CanvasDraw {
  const Canvas* canvas = nullptr;
  float pixelsPerUnit = 1.0f;  ///< multiply rects by this for window pixels
  std::vector<DrawItem> items;
};

/// A graphic as the walk meets it: its rectangle and what the CanvasGroups above it add up to.
struct VisitedGraphic {
  const Graphic* graphic = nullptr;
  Rect rect;
  GroupState groups;
};
/// Active, enabled graphics of a canvas in draw order, whatever their alpha.
std::vector<VisitedGraphic> VisitGraphics(const Canvas& canvas);

/// Active canvases of every loaded scene in draw order (ascending sortOrder, ties in scene order).
std::vector<Canvas*> CanvasesInDrawOrder();
/// Visible graphics of one canvas in draw order. Graphics whose final alpha is 0 are left out.
CanvasDraw BuildDrawList(const Canvas& canvas);
/// Every canvas's draw list, bottom canvas first.
std::vector<CanvasDraw> BuildDrawLists();

}  // namespace eng::ui
