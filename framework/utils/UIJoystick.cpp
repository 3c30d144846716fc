/*
 * Turns one finger's press, drag and release into two axis values. OnPress fixes the centre that
 * OnDrag measures from, and OnDrag does nothing unless that press was accepted. Show zeroes both
 * axes whether it shows or hides, so a new press starts neutral.
 */
#include "framework/utils/UIJoystick.h"

#include <glm/geometric.hpp>

namespace GGame {

void UIJoystick::Show(bool visible) {
  if (CanvasGroup) CanvasGroup->alpha = visible ? 1.0f : 0.0f;
  horizontalValue = 0;
  verticalValue = 0;
}

void UIJoystick::OnPress(glm::vec2 pointer) {
  const glm::vec2 screenPos = ToCanvas(pointer);
  m_pressed = Container && Container->ScreenRect().Contains(screenPos);
  Show(m_pressed);
  if (!m_pressed) return;
  m_centerPos = screenPos;
  if (joystick) joystick->setPosition(screenPos);
  if (joystickBackground) joystickBackground->setPosition(screenPos);
}

void UIJoystick::OnDrag(glm::vec2 pointer) {
  if (!m_pressed) return;
  const glm::vec2 screenPos = ToCanvas(pointer);
  if (joystick) joystick->setPosition(screenPos);
  const glm::vec2 offset = m_centerPos - screenPos;
  // With MoveRadius 110 and the finger 150 right of the centre, the centre moves 40 right and the
  // horizontal value is 1.
  if (glm::length(offset) > MoveRadius) {
    m_centerPos = screenPos + glm::normalize(offset) * MoveRadius;
    if (joystickBackground) joystickBackground->setPosition(m_centerPos);
  }
  const glm::vec2 value = (screenPos - m_centerPos) / MoveRadius;
  horizontalValue = value.x;
  verticalValue = value.y;
}

void UIJoystick::OnRelease() {
  m_pressed = false;
  Show(false);
}

}  // namespace GGame
