/*
 * Emits a periodic trace event from a component on its own persistent object.
 */
#include "app/FrameBeat.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace app {

void FrameBeat::Begin(int every) {
  eng::GameObject* object = eng::CreateGameObject("FrameBeat");
  eng::DontDestroyOnLoad(*object);
  object->AddComponent<FrameBeat>()->every = every;
}

void FrameBeat::Update() {
  const int64_t frame = eng::Time::frameCount();
  // A divisor, so every must not be zero; with 3, frames 3, 6 and 9 report.
  if (frame % every == 0) eng::Trace::Event(kTraceEvent, {{"n", frame}});
}

}  // namespace app
