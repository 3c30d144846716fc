/*
 * Passes this button's Look() to SettingToggles for both toggling and display.
 */
#include "ui/VibratorButton.h"

namespace GGame {

void VibratorButton::ToggleVibrator() { SettingToggles::ToggleVibrator(Look()); }

void VibratorButton::ShowState() { SettingToggles::ShowVibratorState(Look()); }

}  // namespace GGame
