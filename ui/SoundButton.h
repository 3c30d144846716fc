#pragma once
// SoundButton: a stand-alone sound switch on its own button.
#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {
class Image;
}  // namespace eng::ui

namespace GGame {

class SoundButton : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Image> img;
    eng::ui::SpritePtr onSprite;
    eng::ui::SpritePtr offSprite;

    void Start() override;
    void OnEnable() override;
    void ToggleSound();
};

}  // namespace GGame
