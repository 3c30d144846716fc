#pragma once
// ParticlePoolItem: an effect copy that hands its object back to the ObjectPool when its ParticleSystem ends a play.

#include "engine/core/Behaviour.h"
#include "framework/utils/ParticleStopHook.h"

namespace GGame {

class ParticlePoolItem : public eng::Behaviour {
public:
  void OnEnable() override;
  void OnDisable() override { m_particleStop.Detach(); }

private:
  ParticleStopHook m_particleStop;
};

}  // namespace GGame
