#pragma once
// ParticleSystem: a scene object's effect that can be played and stopped. Playing emits a burst of ParticleBurst
// pieces at the object, then `emissionRate` pieces a second until `duration` seconds have passed (or until Stop
// for a looping one). Playing ends once emission has ended and the last piece has faded, so nothing is cut off in
// mid-air; `stopped` is raised at that moment, once per play. It needs a ParticleBurst on its object and adds one
// when missing. Headless runs emit and age the same pieces, so the timing is the same with or without a window.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/ParticleBurst.h"

namespace eng::render {

class ParticleSystem final : public Behaviour {
public:
  EffectKind kind = EffectKind::Confetti;
  int burstCount = 12;        ///< pieces emitted when a play starts
  float emissionRate = 0.0f;  ///< further pieces per second while emitting
  float duration = 1.0f;      ///< seconds of emission per play, scaled time
  bool loop = false;          ///< emits until Stop instead of for `duration`
  bool playOnAwake = false;
  Event<> stopped;  ///< raised when a play has ended (emission over and no piece left)

  /// Starts a play from its beginning, also when one is running.
  void Play();
  /// Ends emission; pieces already flying finish, then playing ends. Does nothing when not playing.
  void Stop();
  /// True from Play until the play has ended.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Every piece of this system draws in `color`; empty gives each kind its own colours back.
  void SetColor(std::optional<glm::vec4> color);

  void Awake() override;
  void Start() override;
  void Update() override;

private:
  ParticleBurst& Burst();

  Ref<ParticleBurst> burst_;
  bool playing_ = false;
  bool emitting_ = false;
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  // fractional pieces carried to the next frame so the rate holds at any frame time
};

}  // namespace eng::render
