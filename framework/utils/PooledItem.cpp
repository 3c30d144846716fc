/*
 * The despawned flag is cleared on each enable and set by Despawn, which the end of a particle
 * play also calls.
 */
#include "framework/utils/PooledItem.h"

#include "framework/utils/ObjectPool.h"

namespace GGame {

void PooledItem::OnEnable() {
  m_isDespawned = false;
  m_particleStop.Attach(*this, [self = eng::Ref<PooledItem>(this)] {
    if (self) self->Despawn();
  });
}

void PooledItem::Despawn() {
  eng::Engine::Current().Module<ObjectPool>().Despawn(gameObject());
  m_isDespawned = true;
}

}  // namespace GGame
