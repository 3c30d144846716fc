/*
 * Flattens the active UI tree into ordered lists. Visit walks a canvas depth first, carrying the
 * placement and combined group state down to the children. VisitGraphics returns that raw walk,
 * which hit-testing also reads in reverse, so drawing and pointers agree on what lies on top.
 * BuildDrawList turns it into items with final colours, and BuildDrawLists does this for the
 * canvases in draw order.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ui {

namespace {
// `place` is where `object` itself sits; its children are placed against it.
void Visit(const GameObject& object, const RectTransform::Placement& place, const GroupState& parentGroups,
           std::vector<VisitedGraphic>& out) {
  const GroupState groups = CombineGroups(parentGroups, object);
  // The corner is mapped through the frame, while the size is only scaled: 100 x 50 at scale 2
  // covers 200 x 100.
  const Rect rect{place.frame.Map(place.local.min), place.local.size * place.frame.scale};
  for (const Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled()) out.push_back({g, rect, groups});
  for (const Transform* child : object.transform().children()) {
    const GameObject& c = child->gameObject();
    // Skipping an inactive child skips its whole subtree; a disabled graphic, in contrast, drops
    // out alone and its children are still visited.
    if (!c.activeInHierarchy()) continue;
    // Objects without a rect (plain containers) lay their children out against their parent's rect.
    const RectTransform* rt = c.GetComponent<RectTransform>();
    Visit(c, rt ? rt->PlaceUnder(place) : place, groups, out);
  }
}

DrawItem ToDrawItem(const VisitedGraphic& v) {
  DrawItem item;
  item.graphic = v.graphic;
  item.image = dynamic_cast<const Image*>(v.graphic);
  item.text = dynamic_cast<const Text*>(v.graphic);
  item.rect = v.rect;
  // Alpha multiplies through: colour 0.8, tint 0.5 and groups 0.5 end as 0.2.
  item.color = v.graphic->color * v.graphic->tint;
  item.color.a *= v.groups.alpha;
  return item;
}
}  // namespace

std::vector<VisitedGraphic> VisitGraphics(const Canvas& canvas) {
  std::vector<VisitedGraphic> out;
  // The canvas is placed by its own rect() and starts from a fresh group state, so groups on
  // objects above it have no effect in this walk.
  if (canvas.gameObject().activeInHierarchy()) Visit(canvas.gameObject(), {{}, canvas.rect()}, {}, out);
  return out;
}

std::vector<Canvas*> CanvasesInDrawOrder() {
  std::vector<Canvas*> canvases;
  for (Scene* scene : Engine::Current().scenes.AllScenes())
    scene->ForEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      Canvas* c = o.GetComponent<Canvas>();
      // The search for an outer canvas starts at the parent, so a canvas cannot count as its own
      // ancestor.
      const Transform* parent = o.transform().parent();
      // Canvases nested in another canvas draw inside their parent's walk.
      if (c && !(parent && parent->gameObject().GetComponentInParent<Canvas>())) canvases.push_back(c);
    });
  // The sort must be stable to keep equal sortOrders in scene order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

CanvasDraw BuildDrawList(const Canvas& canvas) {
  CanvasDraw draw;
  draw.canvas = &canvas;
  draw.pixelsPerUnit = canvas.ScaleFactor();
  for (const VisitedGraphic& v : VisitGraphics(canvas)) {
    DrawItem item = ToDrawItem(v);
    // Only drawing drops transparent graphics; they stay in VisitGraphics and can still take
    // pointers.
    if (item.color.a > 0.0f) draw.items.push_back(item);
  }
  return draw;
}

std::vector<CanvasDraw> BuildDrawLists() {
  std::vector<CanvasDraw> lists;
  for (const Canvas* c : CanvasesInDrawOrder()) lists.push_back(BuildDrawList(*c));
  return lists;
}

}  // namespace eng::ui
