/*
 * Hands both toggling and display to SettingToggles, passing this button's Look().
 */
#include "ui/SoundButton.h"

namespace GGame {

void SoundButton::ToggleSound() { SettingToggles::ToggleSound(Look()); }

void SoundButton::ShowState() { SettingToggles::ShowSoundState(Look()); }

}  // namespace GGame
