#pragma once
// WorkerPerson: marks a scene object; no data, no behaviour.
#include "engine/core/Behaviour.h"

namespace GGame {

class WorkerPerson : public eng::Behaviour {};

}  // namespace GGame
