#include "game/crowd/UnlockMoment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "game/core/GameActs.h"

namespace GGame {
namespace {

constexpr const char* kBurstName = "UnlockBurst";
constexpr int kPieces = 48;
constexpr float kLift = 1.5f;  // world units above the opening's ground point

/// One burst object per loaded level; a scene load takes it with the rest and the next unlock makes a new one.
eng::render::ParticleBurst& Burst() {
  static eng::Ref<eng::render::ParticleBurst> burst;
  if (!burst) burst = eng::CreateGameObject(kBurstName)->AddComponent<eng::render::ParticleBurst>();
  return *burst.Get();
}

}  // namespace

void CelebrateUnlock(glm::vec3 where) {
  Burst().Emit(eng::render::EffectKind::Confetti, kPieces, where + glm::vec3(0.0f, kLift, 0.0f));
  GameActs::Raise(Act::Opened);
}

}  // namespace GGame
