/*
 * Changes and displays the two switches. Each toggle ends in its Show function, which reads the
 * profile again, so the picture follows the stored value and not the click.
 */
#include "ui/SettingToggles.h"

#include "engine/audio/AudioEngine.h"
#include "engine/ui/Image.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void SwitchLook::Show(bool on) const {
  if (img) img->sprite = on ? onSprite : offSprite;
}

void SettingToggles::ShowSoundState(const SwitchLook& look) {
  const bool on = Game::User().SoundEnable.Value();
  eng::AudioListener::setVolume(on ? 1.0f : 0.0f);
  look.Show(on);
}

void SettingToggles::ShowVibratorState(const SwitchLook& look) { look.Show(Game::User().VibratorEnable.Value()); }

void SettingToggles::ToggleSound(const SwitchLook& look) {
  const float volume = eng::AudioListener::volume();
  // Exact comparison works because the volumes written here are exactly 0 and 1. At 0.5 neither
  // branch runs, and with sound stored as on, ShowSoundState sets 1.
  if (volume == 0.0f) {
    eng::AudioListener::setVolume(1.0f);
    Game::User().SoundEnable.SetValue(true);
  } else if (volume == 1.0f) {
    eng::AudioListener::setVolume(0.0f);
    Game::User().SoundEnable.SetValue(false);
  }
  ShowSoundState(look);
}

void SettingToggles::ToggleVibrator(const SwitchLook& look) {
  BoolAttrValue& enabled = Game::User().VibratorEnable;
  enabled.SetValue(!enabled.Value());
  ShowVibratorState(look);
}

}  // namespace GGame
