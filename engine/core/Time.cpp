/*
 * Reads and sets the clock values kept in the current engine. During a fixed step, deltaTime and
 * the game time switch to the fixed values, so the same game code works in either kind of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

TimeState& Time::State() { return Engine::Current().time; }
float Time::deltaTime() {
  auto& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  auto& s = State();
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::realtimeSinceStartup() { return State().realtime; }
float Time::timeScale() { return State().timeScale; }
// A negative scale becomes 0, which pauses scaled time instead of running it backwards.
void Time::setTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
  // Zero and negative steps are ignored and the old one stays.
  if (seconds > 0) State().fixedDeltaTime = seconds;
}
int64_t Time::frameCount() { return State().frameCount; }

}  // namespace eng
