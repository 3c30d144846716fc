#pragma once
// Bullet: flies forward at Speed and, 0.5 s after it first becomes active, hits its contestant.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class GamePerson;

class Bullet : public eng::Behaviour {
public:
  static constexpr const char* kDestroySelfCall = "DesSelf";
  static constexpr float kFlightSeconds = 0.5f;

  float Speed = 10;                 ///< world units per second
  eng::Ref<GamePerson> gamePerson;  ///< the contestant it was fired at

  /// The arrival: the contestant pays and bleeds; the bullet goes.
  void DestroySelf();

  void OnEnable() override;
  void Update() override;

private:
  bool scheduled_ = false;
};

}  // namespace GGame
