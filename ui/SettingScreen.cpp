/*
 * Connects the buttons of the settings pop-up to the sound and vibration switches. A click changes
 * the stored value through SettingToggles, then plays the animation for the value read back from
 * the profile.
 */
#include "ui/SettingScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AnimatorPose.h"
#include "ui/ButtonBinding.h"
#include "ui/ScreenServices.h"
#include "ui/SettingToggles.h"

namespace GGame {

namespace {
const char* SwitchState(bool on) { return on ? SettingScreen::kOnState : SettingScreen::kOffState; }
}  // namespace

void SettingScreen::Awake() {
  eng::GameObject& root = gameObject();
  BindButton(root, kSoundButton, *this, &SettingScreen::OnClickSoundButton);
  BindButton(root, kVibratorButton, *this, &SettingScreen::OnClickVibratorButton);
  BindButton(root, kCloseButton, *this, &SettingScreen::OnClickClose);
}

void SettingScreen::OnEnable() {
  // This also sets the listener volume, so opening the pop-up brings the volume in line with the
  // stored setting.
  SettingToggles::ShowSoundState(SoundLook());
  SettingToggles::ShowVibratorState(VibratorLook());
  const User& user = Game::User();
  ShowFinalPose(SoundAnim.Get(), SwitchState(user.SoundEnable.Value()));
  ShowFinalPose(VibratorAnim.Get(), SwitchState(user.VibratorEnable.Value()));
}

// Done here and not in OnClickClose, so the time scale is restored whichever way the pop-up is
// destroyed.
void SettingScreen::OnDestroy() { eng::Time::setTimeScale(1.0f); }

void SettingScreen::OnClickSoundButton() {
  // Requested before the toggle, so a click that switches sound off is asked for while the volume
  // is still up.
  ScreenServices::Current().PlayButtonSound();
  ToggleSound();
  // The value is read back instead of assumed flipped: at a listener volume of 0.5 the toggle
  // leaves the setting as it was.
  PlayFromStart(SoundAnim.Get(), SwitchState(Game::User().SoundEnable.Value()));
}

void SettingScreen::OnClickVibratorButton() {
  ScreenServices::Current().PlayButtonSound();
  ToggleVibrator();
  PlayFromStart(VibratorAnim.Get(), SwitchState(Game::User().VibratorEnable.Value()));
}

void SettingScreen::OnClickClose() {
  ScreenServices::Current().PlayButtonSound();
  eng::Destroy(gameObject());
}

void SettingScreen::ToggleSound() {
  SettingToggles::ToggleSound(SoundLook());
  ScreenServices::Current().DE_Sound();
}

void SettingScreen::ToggleVibrator() {
  SettingToggles::ToggleVibrator(VibratorLook());
  ScreenServices::Current().DE_Vibrate();
}

// Built anew for each call, and SettingToggles keeps no copy, so the raw image pointer is used
// only during that call.
SwitchLook SettingScreen::SoundLook() const { return {SoundImage.Get(), SoundOnSprite, SoundOffSprite}; }

SwitchLook SettingScreen::VibratorLook() const { return {VibratorImage.Get(), VibratorOnSprite, VibratorOffSprite}; }

}  // namespace GGame
