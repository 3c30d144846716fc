#pragma once
// PooledItem: a spawned copy that knows whether it is parked in the ObjectPool. A copy carrying a ParticleSystem
// goes back to the pool by itself when the system ends a play.

#include "engine/core/Behaviour.h"
#include "framework/utils/ParticleStopHook.h"

namespace GGame {

class PooledItem : public eng::Behaviour {
public:
  bool DespawnWhenOutCamera = false;

  bool IsDespawned() const { return m_isDespawned; }
  void OnEnable() override;
  void OnDisable() override { m_particleStop.Detach(); }
  /// Hands the object back to the pool.
  void Despawn();

private:
  bool m_isDespawned = false;
  ParticleStopHook m_particleStop;
};

}  // namespace GGame
