/*
 * Ties the end of a particle play to ObjectPool::Despawn, hooked anew on each enable; the captured
 * Ref makes a late stop harmless once the component is gone.
 */
#include "framework/utils/ParticlePoolItem.h"

#include "framework/utils/ObjectPool.h"

namespace GGame {

void ParticlePoolItem::OnEnable() {
  m_particleStop.Attach(*this, [self = eng::Ref<ParticlePoolItem>(this)] {
    if (self) eng::Engine::Current().Module<ObjectPool>().Despawn(self->gameObject());
  });
}

}  // namespace GGame
