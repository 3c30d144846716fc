/*
 * Drives the ParticleBurst on its object: Play resets the timers and emits the opening burst, then
 * Update adds the steady flow and ends the play.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng::render {

void ParticleSystem::Awake() { Burst(); }

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

ParticleBurst& ParticleSystem::Burst() {
  if (ParticleBurst* burst = burst_.Get()) return *burst;
  ParticleBurst* burst = gameObject().GetComponent<ParticleBurst>();
  if (!burst) burst = gameObject().AddComponent<ParticleBurst>();
  burst_ = burst;
  return *burst;
}

void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  elapsed_ = 0.0f;
  owed_ = 0.0f;
  if (burstCount > 0) Burst().Emit(kind, burstCount, transform().position());
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::SetColor(std::optional<glm::vec4> color) { Burst().tint = color; }

void ParticleSystem::Update() {
  if (!playing_) return;
  ParticleBurst& burst = Burst();
  if (emitting_) {
    const float dt = Time::deltaTime();
    elapsed_ += dt;
    owed_ += emissionRate * dt;
    // Only whole pieces go out: at 10 a second and 0.016 s frames, 0.16 is owed per frame, so the
    // first leaves on the seventh.
    const float whole = std::floor(owed_);
    if (whole >= 1.0f) {
      burst.Emit(kind, static_cast<int>(whole), transform().position());
      owed_ -= whole;
    }
    if (!loop && elapsed_ >= duration) emitting_ = false;
  }
  if (emitting_ || !burst.pieces().empty()) return;
  // Cleared before the event, so a listener that calls Play again is not undone here.
  playing_ = false;
  stopped.Invoke();
}

}  // namespace eng::render
