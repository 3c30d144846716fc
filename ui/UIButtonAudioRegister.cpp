/*
 * Adds a sound listener to the buttons found at start; a button created below this object later
 * gets none from here.
 */
#include "ui/UIButtonAudioRegister.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/ScreenServices.h"

namespace GGame {

void UIButtonAudioRegister::Start() {
  for (eng::ui::Button* button : gameObject().GetComponentsInChildren<eng::ui::Button>(true))
    button->onClick.Add([] { ScreenServices::Current().PlaySound(kClickSound, 1.0f); });
}

}  // namespace GGame
