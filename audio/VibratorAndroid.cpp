/*
 * Sends vibration patterns to the platform's device bridge from a single component that survives
 * scene loads. Light pulses asked for through ShowLightShake pass the m_isVibratoring gate, while
 * PluginCall reaches the device directly.
 */
#include "audio/VibratorAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Services.h"

namespace GGame {

namespace {

constexpr int kPlayOnce = -1;

}  // namespace

std::string PatternText(std::array<std::int64_t, 2> pattern) {
  return std::to_string(pattern[0]) + "," + std::to_string(pattern[1]);
}

VibratorAndroid::VibratorAndroid() = default;

VibratorAndroid::~VibratorAndroid() {
  if (s_instance == this) s_instance = nullptr;
}

void VibratorAndroid::Awake() {
  if (s_instance && s_instance != this) {
    // A second component removes its whole game object and returns before registering, so
    // s_instance keeps pointing at the first.
    eng::Destroy(gameObject());
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
  s_instance = this;
}

void VibratorAndroid::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void VibratorAndroid::ShowLightShake() {
  if (m_isVibratoring) LightPulse();
}

void VibratorAndroid::LightPulse() {
  // The gate closes before the call and a delayed InvokeTime opens it again. At a delay of 0.15 s,
  // ShowLightShake drops a request 0.10 s after a pulse and lets one at 0.20 s through.
  m_isVibratoring = false;
  PluginCall(kLightPulse);
  Invoke(kGateCallName, vibratorTimeDelay, [this] { InvokeTime(); });
}

void VibratorAndroid::Vibrator(std::int64_t time, std::int32_t amplitude) { PluginCall({time, amplitude}); }

void VibratorAndroid::PluginCall(std::array<std::int64_t, 2> pattern) {
  platform::DeviceBridge& device = platform::Platform().device();
  switch (device.Kind()) {
    case platform::PlatformKind::Android:
    case platform::PlatformKind::Desktop:  // the desktop bridge rumbles a haptic device or logs
      device.Vibrate(PatternText(pattern), kPlayOnce);
      break;
    case platform::PlatformKind::IOS: break;
  }
}

}  // namespace GGame
