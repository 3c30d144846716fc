/*
 * Shows the state on start and on each enable, and routes clicks to the derived class's Toggle
 * through a Ref tested before use.
 */
#include "ui/SwitchButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GGame {

void SwitchButton::Start() {
  ShowState();
  if (auto* button = gameObject().GetComponent<eng::ui::Button>())
    button->onClick.Add([self = eng::Ref<SwitchButton>(this)] {
      if (self) self->Toggle();
    });
}

void SwitchButton::OnEnable() { ShowState(); }

SwitchLook SwitchButton::Look() const { return {img.Get(), onSprite, offSprite}; }

}  // namespace GGame
