#pragma once
// The sound and vibration switches shared by the settings pop-up and the stand-alone buttons. Both are profile
// values ("SoundEnable", "VibratorEnable") that take effect at once: sound through the global listener volume,
// vibration through the haptics check.
#include "engine/ui/Sprite.h"

namespace eng::ui {
class Image;
}  // namespace eng::ui

namespace GGame {

/// An image with its two pictures; a missing image shows nothing.
struct SwitchLook {
  eng::ui::Image* img = nullptr;
  eng::ui::SpritePtr onSprite;
  eng::ui::SpritePtr offSprite;
  void Show(bool on) const;
};

struct SettingToggles {
  /// Volume 1 and the "on" picture when "SoundEnable" is true, else volume 0 and the "off" picture.
  static void ShowSoundState(const SwitchLook& look);
  static void ShowVibratorState(const SwitchLook& look);
  /// Flips sound when the listener volume is exactly 0 or 1; any other volume is left to the display step,
  /// which sets it from the stored value.
  static void ToggleSound(const SwitchLook& look);
  static void ToggleVibrator(const SwitchLook& look);
};

}  // namespace GGame
