#pragma once
// TouchPad: the full-screen touch surface behind the HUD. It passes pointer down, up and drag on to the
// controller; the avatar's steering goes through the joystick instead.
#include "engine/ui/PointerEvents.h"
#include "ui/UIScreen.h"

namespace GGame {

class TouchPad : public UIScreen,
                 public eng::ui::IPointerDownHandler,
                 public eng::ui::IPointerUpHandler,
                 public eng::ui::IDragHandler {
public:
    void OnPointerDown(const eng::ui::PointerEventData& e) override;
    void OnPointerUp(const eng::ui::PointerEventData& e) override;
    void OnDrag(const eng::ui::PointerEventData& e) override;
};

}  // namespace GGame
