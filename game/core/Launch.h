#pragma once
// Launch: drives the first seconds after start-up (0.5 s and two frames, then the controller's reset and game
// state), then removes itself. A second copy destroys itself at creation.
#include "engine/core/Behaviour.h"

namespace GGame {

class GamePlay;

class Launch : public eng::Behaviour {
public:
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kCloseDelay = 0.5f;

  /// The start-up drives the controller it is given; the controller outlives it.
  explicit Launch(GamePlay& game) : game_(game) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  eng::Routine Run();

  GamePlay& game_;
};

}  // namespace GGame
