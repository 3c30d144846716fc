#include "ui/SoundButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/SettingToggles.h"

namespace GGame {

void SoundButton::Start() {
    SettingToggles::ShowSoundState({img.Get(), onSprite, offSprite});
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        button->onClick.Add([self = eng::Ref<SoundButton>(this)] {
            if (self) self->ToggleSound();
        });
}

void SoundButton::OnEnable() { SettingToggles::ShowSoundState({img.Get(), onSprite, offSprite}); }

void SoundButton::ToggleSound() { SettingToggles::ToggleSound({img.Get(), onSprite, offSprite}); }

}  // namespace GGame
