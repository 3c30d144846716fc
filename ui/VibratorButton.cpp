#include "ui/VibratorButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/SettingToggles.h"

namespace GGame {

void VibratorButton::Start() {
    SettingToggles::ShowVibratorState({img.Get(), onSprite, offSprite});
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        button->onClick.Add([self = eng::Ref<VibratorButton>(this)] {
            if (self) self->ToggleVibrator();
        });
}

void VibratorButton::OnEnable() { SettingToggles::ShowVibratorState({img.Get(), onSprite, offSprite}); }

void VibratorButton::ToggleVibrator() { SettingToggles::ToggleVibrator({img.Get(), onSprite, offSprite}); }

}  // namespace GGame
