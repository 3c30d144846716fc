#pragma once
// Time: the clock game code reads. All values are seconds; read them through the static accessors.
#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;  // scaled game time at the start of this frame
  double unscaledTime = 0;
  double realtime = 0;  // wall clock since start-up (fixed-step runs advance it by the frame time)
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  bool inFixedStep = false;
  bool inFrame = false;  // between the start and the end of FrameLoop::Step
  int64_t frameCount = 0;
};

class Time {
public:
  /// Scaled seconds since the frame before; inside FixedUpdate it is fixedDeltaTime.
  static float deltaTime();
  static float unscaledDeltaTime();
  /// Scaled game seconds at the start of this frame (inside FixedUpdate: the fixed step's time).
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double realtimeSinceStartup();
  static float timeScale();
  /// 0 pauses scaled time; routines waiting on real time and unscaled tweens keep going.
  static void setTimeScale(float scale);
  /// Seconds of scaled time per physics step; 0.02 by default.
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static int64_t frameCount();
  static TimeState& State();
};

}  // namespace eng
