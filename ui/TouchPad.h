#pragma once
// TouchPad: the full-screen touch surface behind the HUD. It takes the gestures that begin on no UI element
// (the event system's world pointer path) and passes their down, drag and up on to the controller while it is
// shown. It draws nothing and hides nothing, so the joystick sees the same gestures.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class TouchPad : public UIScreen {
public:
  explicit TouchPad(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  void OnEnable() override;
  void OnDisable() override;

private:
  using PointerEvent = eng::Event<const eng::ui::PointerEventData&>;
  PointerEvent::Id m_down = 0, m_drag = 0, m_up = 0;
};

}  // namespace GGame
