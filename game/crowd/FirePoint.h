#pragma once
// FirePoint: a seat in a game room where contestants are shot (red-light, dalgona). The contestant seated there is
// its child; `point` is where the shot at that seat comes from, and `room` pays when it lands.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class CashRoom;

class FirePoint : public eng::Behaviour {
public:
  eng::Ref<eng::Transform> point;  ///< muzzle position for this seat
  eng::Ref<CashRoom> room;         ///< the room owning the seat, whatever its kind, or null
};

}  // namespace GGame
