/*
 * Subscribes the controller's down, drag and up handlers to the world pointer while enabled, and
 * removes them by their stored ids when disabled.
 */
#include "ui/TouchPad.h"

#include "engine/ui/EventSystem.h"
#include "game/core/GamePlay.h"

namespace GGame {

namespace {
using Forward = void (GamePlay::*)(int, glm::vec2);

std::function<void(const eng::ui::PointerEventData&)> ForwardTo(GamePlay& game, Forward operation) {
  // The controller is captured by reference, so it must outlive the subscription, which lasts
  // until OnDisable.
  return [&game, operation](const eng::ui::PointerEventData& e) { (game.*operation)(e.pointerId, e.position); };
}
}  // namespace

void TouchPad::OnEnable() {
  auto& pointer = eng::ui::GetEventSystem().worldPointer;
  m_down = pointer.down.Add(ForwardTo(game, &GamePlay::OnPointerDown));
  m_drag = pointer.drag.Add(ForwardTo(game, &GamePlay::OnDrag));
  m_up = pointer.up.Add(ForwardTo(game, &GamePlay::OnPointerUp));
}

void TouchPad::OnDisable() {
  auto& pointer = eng::ui::GetEventSystem().worldPointer;
  pointer.down.Remove(m_down);
  pointer.drag.Remove(m_drag);
  pointer.up.Remove(m_up);
}

}  // namespace GGame
