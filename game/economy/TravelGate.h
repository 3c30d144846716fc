#pragma once
// TravelGate: the gate at one end of a bridge. Entering it stores the island it leads to, re-targets the
// hiring panel and the coin counter, clears the avatar's followers and opens the travel pop-up, whose animation
// performs the switch. While a pop-up is open every gate ignores the avatar, so the stored island, the counter,
// the panel and the island shown always agree.
#include "engine/core/Behaviour.h"

namespace GGame {

class Hiring;
class PlayerController;

class TravelGate : public eng::Behaviour {
public:
  /// hiring: re-targeted to the island the gate leads to; it outlives the gate.
  explicit TravelGate(Hiring& hiring) : hiring_(hiring) {}

  bool back = false;  ///< leads back to the previous island
  int IslandNum = 0;  ///< index (island number - 1) of the island it leads to

  void OnTriggerEnter(eng::Collider& other) override;
  /// What entering a gate to island index `island` does, for the avatar; false (and nothing) while a travel
  /// pop-up shows. The hall's island list travels the same way.
  static bool Travel(int island, bool back, PlayerController& avatar, Hiring& hiring);

private:
  Hiring& hiring_;
};

}  // namespace GGame
