/*
 * Turns raw pointer events into handler calls, one gesture per pointer id. Down hit-tests the
 * press and settles whether the gesture belongs to the UI or to worldPointer, and which objects
 * get its click, drag and release. Move and Up follow that decision wherever the pointer goes. A
 * gesture stays in gestures_ from press to release, and moves or releases without one are dropped.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

namespace {
// Active, enabled behaviours on `object` implementing handler interface T.
template <class T>
std::vector<T*> HandlersOn(const GameObject& object) {
  std::vector<T*> out;
  if (!object.activeInHierarchy()) return out;
  for (const auto& c : object.components()) {
    Behaviour* b = c->AsBehaviour();
    // Handler interfaces do not derive from the component classes, so the cast has to go sideways
    // at run time.
    auto* h = dynamic_cast<T*>(c.get());
    if (b && h && !b->IsDestroying() && b->isActiveAndEnabled()) out.push_back(h);
  }
  return out;
}

// The nearest object from `hit` up through its parents with a handler of kind T.
template <class T>
Ref<GameObject> FindTarget(GameObject* hit) {
  // An object whose handlers are all disabled counts as having none, so the search carries on to
  // its parent.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<T>(t->gameObject()).empty()) return &t->gameObject();
  return nullptr;
}

// Handlers are collected before any runs, so a handler that adds or removes components does not upset the walk.
template <class T, class Fn>
void Send(const Ref<GameObject>& target, Fn fn) {
  if (GameObject* o = target.Get())
    for (T* h : HandlersOn<T>(*o)) fn(*h);
}

GameObject* ObjectOf(Graphic* g) { return g ? &g->gameObject() : nullptr; }
}  // namespace

Graphic* EventSystem::Raycast(glm::vec2 position) const {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const glm::vec2 p = (*c)->FromReference(position);
    // VisitGraphics keeps graphics of any alpha, so a fully transparent one still takes the
    // pointer.
    const std::vector<VisitedGraphic> graphics = VisitGraphics(**c);
    for (auto v = graphics.rbegin(); v != graphics.rend(); ++v)
      if (v->graphic->raycastTarget && v->groups.blocksRaycasts && v->rect.Contains(p))
        return const_cast<Graphic*>(v->graphic);
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto it = gestures_.find(pointerId);
  return it != gestures_.end() && it->second.overUI;
}

void EventSystem::Process(PointerKind kind, int pointerId, glm::vec2 position) {
  auto it = gestures_.find(pointerId);
  // Handlers work on a copy: one of them may start or end a gesture of its own (a scripted press).
  switch (kind) {
    case PointerKind::Down: {
      if (it != gestures_.end()) {  // the release was lost: end the old gesture where it was
        Gesture old = it->second;
        gestures_.erase(it);
        Up(old);
      }
      Gesture g;
      g.data.pointerId = pointerId;
      g.data.position = g.data.pressPosition = position;
      Down(g);
      gestures_[pointerId] = g;
      break;
    }
    case PointerKind::Move: {
      if (it == gestures_.end()) return;  // hovering: nothing listens
      Gesture g = it->second;
      Move(g, position);
      // Looked up afresh because a handler may have ended this gesture or rehashed the map;
      // writing through operator[] would bring an ended gesture back.
      if (auto again = gestures_.find(pointerId); again != gestures_.end()) again->second = g;
      break;
    }
    case PointerKind::Up: {
      if (it == gestures_.end()) return;
      Gesture g = it->second;
      // Erased before the handlers run, so IsPointerOverUI no longer reports this press while they
      // do.
      gestures_.erase(it);
      g.data.delta = position - g.data.position;
      g.data.position = position;
      Up(g);
      break;
    }
  }
}

void EventSystem::Down(Gesture& g) {
  GameObject* hit = ObjectOf(Raycast(g.data.position));
  g.overUI = hit != nullptr;
  if (!g.overUI) {
    worldPointer.down.Invoke(g.data);
    return;
  }
  g.data.pointerEnter = hit;
  const Ref<GameObject> downTarget = FindTarget<IPointerDownHandler>(hit);
  g.clickTarget = FindTarget<IPointerClickHandler>(hit);
  g.dragTarget = FindTarget<IDragHandler>(hit);
  g.upTarget = FindTarget<IPointerUpHandler>(hit);
  // With no down handler in the chain, the click handler's object counts as the pressed one.
  g.data.pointerPress = downTarget ? downTarget : g.clickTarget;
  Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(g.data); });
}

void EventSystem::Move(Gesture& g, glm::vec2 position) {
  g.data.delta = position - g.data.position;
  g.data.position = position;
  if (!g.overUI) {
    g.data.dragging = true;
    worldPointer.drag.Invoke(g.data);
    return;
  }
  g.data.pointerEnter = ObjectOf(Raycast(position));
  if (!g.data.dragging) {
    // Distance is measured from the press point, not summed over moves. With a threshold of 10 and
    // a press at (100, 100), a move to (106, 100) is 6 away and waits; the next to (106, 108) is
    // 10 away and begins the drag. The zero-delta test keeps a motionless event from starting a
    // drag when the threshold is 0.
    if (g.data.delta == glm::vec2(0.0f) || glm::length(position - g.data.pressPosition) < dragThreshold) return;
    g.data.dragging = true;
    Send<IBeginDragHandler>(g.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(g.data); });
  }
  Send<IDragHandler>(g.dragTarget, [&](IDragHandler& h) { h.OnDrag(g.data); });
}

void EventSystem::Up(Gesture& g) {
  if (!g.overUI) {
    worldPointer.up.Invoke(g.data);
    return;
  }
  GameObject* hit = ObjectOf(Raycast(g.data.position));
  g.data.pointerEnter = hit;
  Send<IPointerUpHandler>(g.upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(g.data); });
  // Compares handler objects, not the graphics hit, so pressing a button's label and releasing on
  // its background still clicks. Dragging in between does not cancel the click.
  if (g.clickTarget && FindTarget<IPointerClickHandler>(hit) == g.clickTarget)
    Send<IPointerClickHandler>(g.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(g.data); });
  if (g.data.dragging) Send<IEndDragHandler>(g.dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(g.data); });
}

EventSystem& GetEventSystem() { return Engine::Current().Module<EventSystem>(); }

}  // namespace eng::ui
