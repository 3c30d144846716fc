/*
 * Passes vibration requests on to the VibratorAndroid component when Enabled allows them.
 */
#include "audio/Vibrator.h"

#include "audio/VibratorAndroid.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

// The instance test is part of the gate because the callers dereference Instance() without
// checking it again.
bool Vibrator::Enabled() { return Game::User().VibratorEnable.Value() && VibratorAndroid::Instance(); }

void Vibrator::VibratorLight() {
  if (Enabled()) VibratorAndroid::Instance()->ShowLightShake();
}

void Vibrator::VibratorDraw() {
  if (Enabled()) VibratorAndroid::Instance()->PluginCall(kDrawPulse);
}

void Vibrator::Vibrate() {
  if (Enabled()) VibratorAndroid::Instance()->PluginCall(kDefaultVibration);
}

}  // namespace GGame
