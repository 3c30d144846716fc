/*
 * Fans each pointer callback out to a public list of functions, so other objects can react to
 * touches without deriving from the class.
 */
#pragma once
// TouchControl: hands the pointer down, up and drag events its object receives to configurable handler lists.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace GGame {

class TouchControl : public eng::Behaviour,
                     public eng::ui::IPointerDownHandler,
                     public eng::ui::IPointerUpHandler,
                     public eng::ui::IDragHandler {
public:
  using PointerEvent = std::vector<std::function<void(const eng::ui::PointerEventData&)>>;

  PointerEvent onPointerDown;
  PointerEvent onPointerUp;
  PointerEvent onDrag;

  void OnPointerDown(const eng::ui::PointerEventData& e) override { Raise(onPointerDown, e); }
  void OnPointerUp(const eng::ui::PointerEventData& e) override { Raise(onPointerUp, e); }
  void OnDrag(const eng::ui::PointerEventData& e) override { Raise(onDrag, e); }

private:
  // Handlers run in list order. An empty std::function would throw when called, so it is skipped.
  // A handler must not add to or remove from the list being walked, as that can invalidate the
  // loop's iterators.
  static void Raise(const PointerEvent& handlers, const eng::ui::PointerEventData& e) {
    for (const auto& handler : handlers)
      if (handler) handler(e);
  }
};

}  // namespace GGame
