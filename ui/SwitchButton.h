#pragma once
// SwitchButton: a stand-alone on/off switch on its own button. It shows its state on its first frame and each
// time it becomes active, and toggles when its button is clicked. SoundButton and VibratorButton say which.
#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "ui/SettingToggles.h"

namespace eng::ui {
class Image;
}  // namespace eng::ui

namespace GGame {

class SwitchButton : public eng::Behaviour {
public:
  eng::Ref<eng::ui::Image> img;
  eng::ui::SpritePtr onSprite;
  eng::ui::SpritePtr offSprite;

  void Start() override;
  void OnEnable() override;

protected:
  virtual void ShowState() = 0;
  virtual void Toggle() = 0;
  SwitchLook Look() const;
};

}  // namespace GGame
