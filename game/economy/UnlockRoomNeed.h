#pragma once
// UnlockRoomNeed: an editor value kept on a room; nothing reads it.
#include "engine/core/Behaviour.h"

namespace GGame {

class UnlockRoomNeed : public eng::Behaviour {
public:
  int NeedPeople = 0;
};

}  // namespace GGame
