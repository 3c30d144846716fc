#pragma once
// GameModels: the game's state that its components and screens observe, one set per composed game. The
// composition makes it before the scenes and hands references in; it outlives every scene built from it.
#include "game/core/Hiring.h"
#include "game/core/Tutorial.h"
#include "prefabs/HiredUnits.h"

namespace GGame {

struct GameModels {
  Tutorial tutorial;
  HiredUnits crew;
  Hiring hiring{tutorial, crew};
};

}  // namespace GGame
