#pragma once
// VibratorButton: a stand-alone vibration switch on its own button.
#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {
class Image;
}  // namespace eng::ui

namespace GGame {

class VibratorButton : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Image> img;
    eng::ui::SpritePtr onSprite;
    eng::ui::SpritePtr offSprite;

    void Start() override;
    void OnEnable() override;
    void ToggleVibrator();
};

}  // namespace GGame
