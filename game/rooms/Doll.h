#pragma once
// Doll: the red-light room's watcher. One cycle lasts 1 s: it turns away to yaw 0 (contestants stand), then back
// to yaw 180, and as that turn starts every seated contestant takes one step. It keeps cycling while anybody is
// seated or waiting and rests at 180 when the room and its queue are empty.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TweenManager.h"

namespace GGame {

class GamePerson;
class WoodenGame;

class Doll : public eng::Behaviour {
public:
  /// Seconds of each half turn.
  static constexpr float kTurnSeconds = 0.5f;

  bool LookBack = true;  ///< turning to, or standing at, yaw 180
  eng::Ref<WoodenGame> wooden;
  bool IsMove = false;  ///< cycling

  /// Whether it is turning to and fro (false while it rests).
  bool Cycling() const { return IsMove; }

  /// Turns to yaw 0, then RoundBack.
  void RoundBack1();
  /// Steps the seated contestants and turns to yaw 180; cycles again while anybody is present.
  void RoundBack();
  /// The contestant first child of every occupied spot, in spot order.
  std::vector<GamePerson*> GetGamePersons() const;

  void OnDisable() override;

private:
  bool AnybodyPresent() const;
  eng::Tween turn_;
};

}  // namespace GGame
