/*
 * Resolves anchors, pivot and offsets into rectangles in canvas units. Nothing is cached: Place
 * climbs to the nearest ancestor with a rect or canvas, recursing until it reaches a canvas or the
 * screen, and PlaceUnder applies one element's layout on the way back down. The other queries are
 * derived from that result, so edits to the public fields show at the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace eng::ui {

// Moves the lower-left corner and keeps the upper-right one still. With pivot 0.5, size 100 and
// position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the upper edge
// stays at 50.
void RectTransform::setOffsetMin(glm::vec2 offset) {
  const glm::vec2 delta = offset - offsetMin();
  sizeDelta -= delta;
  anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(glm::vec2 offset) {
  const glm::vec2 delta = offset - offsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  anchoredPosition = glm::vec2(0.0f);
  sizeDelta = glm::vec2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
  const RectTransform* parentRect = nullptr;
  if (Transform* p = transform().parent()) parentRect = p->gameObject().GetComponent<RectTransform>();
  const glm::vec2 parentSize = parentRect ? parentRect->Place().local.size : GetScreen().referenceSize();
  // Solves PlaceUnder's size formula for sizeDelta: anchors 0.25 to 0.75 in a parent 400 wide span
  // 200, so a width of 300 needs 100.
  sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

RectTransform::Placement RectTransform::PlaceUnder(const Placement& parent) const {
  const glm::vec2 parentSize = parent.local.size;
  const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  const glm::vec2 anchorLow = parent.local.min + anchorMin * parentSize;
  const glm::vec2 anchorSpan = (anchorMax - anchorMin) * parentSize;
  const glm::vec2 pivotInParent = anchorLow + anchorSpan * pivot + anchoredPosition;
  const glm::vec3 scale = transform().localScale();
  Placement out;
  out.frame.origin = parent.frame.Map(pivotInParent);
  out.frame.scale = parent.frame.scale * glm::vec2(scale.x, scale.y);
  // Local space has the pivot at zero, which is why scaling the frame grows the element around its
  // pivot.
  out.local = Rect{-size * pivot, size};
  const bool collapsed = out.frame.scale.x == 0.0f || out.frame.scale.y == 0.0f;  // nothing shows anyway
  if (const Canvas* c = coversScreen && !collapsed ? canvas() : nullptr) {
    const Rect screen = c->screenRect();
    // Inverts Frame::Map so that mapping the rect back yields the screen exactly: origin 500,
    // scale 2 and screen width 1000 give local min -250 and size 500.
    out.local = Rect{(screen.min - out.frame.origin) / out.frame.scale, screen.size / out.frame.scale};
  }
  return out;
}

namespace {
// What an element lays out against, as the draw walk places it: the nearest ancestor with a rect (containers
// without one pass their parent's through), a canvas's safe area, or the screen in reference units at the top.
RectTransform::Placement ParentPlacement(const RectTransform& rect) {
  for (const Transform* p = rect.transform().parent(); p; p = p->parent()) {
    if (const RectTransform* pr = p->gameObject().GetComponent<RectTransform>()) return pr->Place();
    if (const Canvas* c = p->gameObject().GetComponent<Canvas>()) return RectTransform::Placement{{}, c->rect()};
  }
  return RectTransform::Placement{{}, Rect{{0.0f, 0.0f}, GetScreen().referenceSize()}};
}
}  // namespace

RectTransform::Placement RectTransform::Place() const {
  // A canvas ends the recursion; anchors and scale on its own object are ignored.
  if (const Canvas* c = gameObject().GetComponent<Canvas>()) return Placement{{}, c->rect()};
  return PlaceUnder(ParentPlacement(*this));
}

Rect RectTransform::ScreenRect() const {
  const Placement p = Place();
  return Rect{p.frame.Map(p.local.min), p.local.size * p.frame.scale};
}

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = ScreenRect();
  return {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)};
}

glm::vec2 RectTransform::position() const { return Place().frame.origin; }

void RectTransform::setPosition(glm::vec2 canvasPoint) {
  const Placement parent = ParentPlacement(*this);
  if (parent.frame.scale.x == 0.0f || parent.frame.scale.y == 0.0f) return;  // collapsed parent: no inverse
  // Shifts by the remaining distance, so anchors and pivot need no inverting. Under a parent
  // scaled by 2, moving 30 canvas units adds 15.
  anchoredPosition += (canvasPoint - PlaceUnder(parent).frame.origin) / parent.frame.scale;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectTransform& RectOf(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return *object.AddComponent<RectTransform>();
}

}  // namespace eng::ui
