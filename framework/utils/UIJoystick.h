#pragma once
// UIJoystick: an on-screen stick that appears where a press lands inside its container and follows the drag.
// The base is pulled along when the finger goes farther than MoveRadius, so the stick never saturates behind
// the finger. Positions come in pointer (reference) units and are converted with UICanvas when it is set.
// Hidden (alpha 0) until pressed.
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GGame {

class UIJoystick : public eng::Behaviour {
public:
  eng::Ref<eng::ui::Canvas> UICanvas;
  eng::Ref<eng::ui::RectTransform> Container;           ///< presses outside it are ignored
  eng::Ref<eng::ui::RectTransform> joystickBackground;  ///< the base, at the centre
  eng::Ref<eng::ui::RectTransform> joystick;            ///< the knob, under the finger
  eng::Ref<eng::ui::CanvasGroup> CanvasGroup;           ///< shows and hides the stick
  float MoveRadius = 110;                               ///< canvas units

  void Awake() override { Show(false); }
  void OnPress(glm::vec2 pointer);
  void OnDrag(glm::vec2 pointer);
  void OnRelease();
  /// -1 to 1 each way (longer diagonals are not clipped).
  float GetHorizontalInput() const { return horizontalValue; }
  float GetVerticalInput() const { return verticalValue; }
  bool IsPressed() const { return m_pressed; }

private:
  void Show(bool visible);
  glm::vec2 ToCanvas(glm::vec2 pointer) const { return UICanvas ? UICanvas->FromReference(pointer) : pointer; }
  glm::vec2 m_centerPos{0.0f};
  bool m_pressed = false;
  float horizontalValue = 0;
  float verticalValue = 0;
};

}  // namespace GGame
