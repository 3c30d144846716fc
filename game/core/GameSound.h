#pragma once
// GameSound: the sound and haptics the game controller plays on its results and settings.
#include <string_view>

namespace GGame {

struct GameSound {
  virtual void PlaySound(std::string_view clip, float volume) = 0;
  virtual void VibratorMedium() = 0;
  virtual void DeviceVibrate() = 0;  ///< the device's own default vibration
  virtual void SetGlobalVolume(float volume) = 0;

protected:
  ~GameSound() = default;
};

}  // namespace GGame
