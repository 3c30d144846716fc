/*
 * Wraps the engine's input hook so that due recorded events enter the module before the earlier
 * hook runs, with next_ marking the first event not yet fed.
 */
#include "app/InputReplay.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace app {

void InputReplay::Attach(eng::Engine& engine) {
  engine.Module<eng::input::Input>();  // its own hook must be in place before it is wrapped
  std::function<void()> apply = engine.loop.hooks.input;
  // The hook keeps `this`, so the replay must neither move nor die while the loop can still call
  // it.
  engine.loop.hooks.input = [this, apply] {
    InjectDue();
    if (apply) apply();
  };
}

bool InputReplay::finished() const {
  // Without an end line, a last event at frame 120 ends the replay at 121, and an empty recording
  // is finished at once.
  const int64_t end = recording_.endFrame         ? *recording_.endFrame
                      : recording_.events.empty() ? 0
                                                  : recording_.events.back().frame + 1;
  return eng::Time::frameCount() >= end;
}

void InputReplay::InjectDue() {
  eng::input::Input& input = eng::Engine::Current().Module<eng::input::Input>();
  const int64_t frame = eng::Time::frameCount();
  // Relies on events being in frame order; `<=` also takes several in one frame and any from
  // frames already passed.
  for (; next_ < recording_.events.size() && recording_.events[next_].frame <= frame; ++next_) {
    const eng::input::InputEvent& e = recording_.events[next_].event;
    if (e.type == eng::input::InputEvent::Type::Steering) input.SetSteering(e.steering);
    else input.InjectPointer(e.pointerKind, e.pointerId, e.position);
  }
}

}  // namespace app
