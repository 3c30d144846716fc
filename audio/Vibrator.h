#pragma once
// Vibrator: the vibration entry points the game calls. Every one does nothing while the profile's
// "VibratorEnable" is false, the failure vibration (Vibrate) included.
#include <array>
#include <cstdint>

namespace GGame {

class Vibrator {
public:
  Vibrator() = delete;

  /// Milliseconds (off, on) of the draw pulse and of the device's default one-shot vibration.
  static constexpr std::array<std::int64_t, 2> kDrawPulse{5, 25};
  static constexpr std::array<std::int64_t, 2> kDefaultVibration{0, 400};

  /// One light pulse when VibratorAndroid is ready (at most one per 0.15 s).
  static void VibratorLight();
  static void VibratorMedium() { VibratorLight(); }
  static void ImpactLight() { VibratorLight(); }
  /// The draw pulse at once, without the readiness check.
  static void VibratorDraw();
  /// The device's default one-shot vibration.
  static void Vibrate();
  static void VibratorHeavy() {}
  static void VibrateDefault() {}

private:
  static bool Enabled();
};

}  // namespace GGame
