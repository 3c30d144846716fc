#pragma once
// SettingScreen: the settings pop-up in the screen manager's Top layer, with the sound and vibration switches
// and a close button. It shows the stored state whenever it becomes active, with each switch already in its
// final pose, and puts the time scale back to 1 when it is destroyed.
#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "ui/SettingToggles.h"
#include "ui/UIScreen.h"

namespace eng {
class Animator;
namespace ui {
class Image;
}
}  // namespace eng

namespace GGame {

class SettingScreen : public UIScreen {
public:
  static constexpr const char* kSoundButton = "sound";
  static constexpr const char* kVibratorButton = "vibrate";
  static constexpr const char* kCloseButton = "close";
  static constexpr const char* kOnState = "On";
  static constexpr const char* kOffState = "Off";

  eng::Ref<eng::Animator> VibratorAnim;
  eng::Ref<eng::Animator> SoundAnim;
  eng::Ref<eng::ui::Image> VibratorImage;
  eng::ui::SpritePtr VibratorOnSprite;
  eng::ui::SpritePtr VibratorOffSprite;
  eng::Ref<eng::ui::Image> SoundImage;
  eng::ui::SpritePtr SoundOnSprite;
  eng::ui::SpritePtr SoundOffSprite;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnClickSoundButton();
  void OnClickVibratorButton();
  void OnClickClose();
  void ToggleSound();
  void ToggleVibrator();

private:
  SwitchLook SoundLook() const;
  SwitchLook VibratorLook() const;
};

}  // namespace GGame
