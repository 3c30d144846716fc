#include "framework/utils/PooledItem.h"

#include "framework/utils/ObjectPool.h"

namespace GGame {

void PooledItem::Despawn() {
    eng::Engine::Current().Module<ObjectPool>().Despawn(gameObject());
    m_isDespawned = true;
}

}  // namespace GGame
