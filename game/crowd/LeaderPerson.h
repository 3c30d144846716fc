#pragma once
// LeaderPerson: marks a scene object; no data, no behaviour.
#include "engine/core/Behaviour.h"

namespace GGame {

class LeaderPerson : public eng::Behaviour {};

}  // namespace GGame
