#include "ui/SettingToggles.h"

#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "ui/ScreenLinks.h"

namespace GGame {

namespace {
// Without an audio layer the volume is taken to be what the stored switch says.
float ListenerVolume() {
    const ScreenLinks& links = ScreenLinks::Current();
    if (links.GetVolume) return links.GetVolume();
    return Game::User().SoundEnable.Value() ? 1.0f : 0.0f;
}

void SetListenerVolume(float volume) { CallLink(ScreenLinks::Current().SetVolume, volume); }
}  // namespace

void SwitchLook::Show(bool on) const {
    if (img) img->sprite = on ? onSprite : offSprite;
}

void SettingToggles::ShowSoundState(const SwitchLook& look) {
    const bool on = Game::User().SoundEnable.Value();
    SetListenerVolume(on ? 1.0f : 0.0f);
    look.Show(on);
}

void SettingToggles::ShowVibratorState(const SwitchLook& look) { look.Show(Game::User().VibratorEnable.Value()); }

void SettingToggles::ToggleSound(const SwitchLook& look) {
    const float volume = ListenerVolume();
    if (volume == 0.0f) {
        SetListenerVolume(1.0f);
        Game::User().SoundEnable.SetValue(true);
    } else if (volume == 1.0f) {
        SetListenerVolume(0.0f);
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
