#pragma once
// FirePoints: marks the object holding a room's shooting points; it has neither data nor behaviour.
#include "engine/core/Behaviour.h"

namespace GGame {

class FirePoints : public eng::Behaviour {};

}  // namespace GGame
