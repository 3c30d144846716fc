#pragma once
// VibratorAndroid: the one living component that talks to the phone's vibration plug-in and keeps light pulses
// at least vibratorTimeDelay apart (a pulse asked for while cooling down is dropped, not queued).
//
// The plug-in call goes through the device bridge on Android and on desktop, where the bridge rumbles a haptic
// device when one exists and writes a log line otherwise; iOS has no plug-in.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace GGame {

class VibratorAndroid : public eng::Behaviour {
public:
  static constexpr const char* kGateCallName = "InvokeTime";
  /// Milliseconds (off, on) of a light pulse.
  static constexpr std::array<std::int64_t, 2> kLightPulse{15, 30};

  /// The living component, or null.
  static VibratorAndroid* Instance() { return s_instance; }

  bool m_isVibratoring = true;      ///< a light pulse may start now
  float vibratorTimeDelay = 0.15f;  ///< seconds until the next light pulse may start
  std::array<int, 2> lightShake{15, 25};
  std::array<int, 2> normalShake{0, 65};

  VibratorAndroid();
  ~VibratorAndroid() override;
  void Awake() override;
  void OnDestroy() override;

  /// One light pulse if ready.
  void ShowLightShake();
  /// The plug-in call with the pattern (time, amplitude).
  void Vibrator(std::int64_t time, std::int32_t amplitude);
  /// One light pulse without the readiness check: closes the gate and reopens it after vibratorTimeDelay.
  void LightPulse();
  /// Reopens the gate.
  void InvokeTime() { m_isVibratoring = true; }

  /// The device bridge's vibration call (Android, desktop); the pattern plays once.
  void PluginCall(std::array<std::int64_t, 2> pattern);

private:
  inline static VibratorAndroid* s_instance = nullptr;
};

/// "15,30": the bridge's text form of a pattern of milliseconds.
std::string PatternText(std::array<std::int64_t, 2> pattern);

}  // namespace GGame
