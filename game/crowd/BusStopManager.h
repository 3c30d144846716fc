#pragma once
// BusStopManager: the scene's list of stops; it has no behaviour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class BusStop;

class BusStopManager : public eng::Behaviour {
public:
  std::vector<eng::Ref<BusStop>> busStops;
  std::vector<float> BusStopZ;
};

}  // namespace GGame
