#pragma once
// TouchPad: the full-screen touch surface behind the HUD. It passes pointer down, up and drag on to the
// controller; the avatar's steering goes through the joystick instead.
#include "ui/UIScreen.h"

namespace GGame {

class TouchPad : public UIScreen {};

}  // namespace GGame
