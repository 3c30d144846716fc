#pragma once
// Pointer events and the handler interfaces behaviours implement to receive them.
//
// A press goes to the nearest object, from the graphic under the pointer up through its parents, with a
// behaviour implementing the matching interface. A click is a down and an up on the same click handler. Drag
// begins on the first move of a pressed pointer and goes to the pressed object's drag handler; it ends on up.
// The event data is transient: copy what you need, do not keep a reference.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng::ui {

/// Pointer id of the mouse; touch fingers are 0, 1, 2... in the order they came down.
inline constexpr int kMousePointerId = -1;

enum class PointerKind { Down, Move, Up };

struct PointerEventData {
  int pointerId = kMousePointerId;
  glm::vec2 position{0.0f};       ///< reference units, origin lower-left, y up
  glm::vec2 delta{0.0f};          ///< movement since the previous event of this pointer
  glm::vec2 pressPosition{0.0f};  ///< where the pointer came down
  bool dragging = false;
  Ref<GameObject> pointerEnter;  ///< the object hit under the pointer (null when not over UI)
  Ref<GameObject> pointerPress;  ///< the object that took the press (null when none did)
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  /// Sent to the object that took the down, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace eng::ui
