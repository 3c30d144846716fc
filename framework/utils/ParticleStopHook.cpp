/*
 * Holds at most one subscription, since Attach drops the old one before it looks for a system.
 */
#include "framework/utils/ParticleStopHook.h"

#include "engine/core/GameObject.h"

namespace GGame {

void ParticleStopHook::Attach(eng::Behaviour& owner, std::function<void()> onStop) {
  Detach();
  eng::render::ParticleSystem* system = owner.gameObject().GetComponent<eng::render::ParticleSystem>();
  if (!system) return;
  system_ = system;
  id_ = system->stopped.Add(std::move(onStop));
}

void ParticleStopHook::Detach() {
  if (eng::render::ParticleSystem* system = system_.Get()) system->stopped.Remove(id_);
  // Clearing the Ref makes a second Detach do nothing instead of removing id_ again.
  system_ = nullptr;
}

}  // namespace GGame
