#pragma once
// PooledItem: a spawned copy that knows whether it is parked in the ObjectPool.

#include "engine/core/Behaviour.h"

namespace GGame {

class PooledItem : public eng::Behaviour {
public:
    bool DespawnWhenOutCamera = false;

    bool IsDespawned() const { return m_isDespawned; }
    void OnEnable() override { m_isDespawned = false; }
    /// Hands the object back to the pool.
    void Despawn();

private:
    bool m_isDespawned = false;
};

}  // namespace GGame
