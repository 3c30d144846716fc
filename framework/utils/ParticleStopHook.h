#pragma once
// ParticleStopHook: the link from a particle system's end of play to a pooled component on the same object.
// Attach in OnEnable, Detach in OnDisable, so a parked copy never reacts to a system it no longer shows.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace GGame {

class ParticleStopHook {
public:
  /// Calls onStop each time the ParticleSystem on owner's object ends a play; nothing when it has none.
  void Attach(eng::Behaviour& owner, std::function<void()> onStop);
  void Detach();

private:
  eng::Ref<eng::render::ParticleSystem> system_;
  eng::Event<>::Id id_ = 0;
};

}  // namespace GGame
