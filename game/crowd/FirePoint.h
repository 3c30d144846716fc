#pragma once
// FirePoint: a seat in a red-light or dalgona room. The contestant seated there is its child; `point` is where
// the shot at that seat comes from.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class CashRoom;

class FirePoint : public eng::Behaviour {
public:
  eng::Ref<eng::Transform> point;  ///< muzzle position for this seat
  eng::Ref<CashRoom> wooden;       ///< the red-light room owning the seat, or null
  eng::Ref<CashRoom> dalgona;      ///< the dalgona room owning the seat, or null
};

}  // namespace GGame
