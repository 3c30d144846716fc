#pragma once
// IslandBot: the whole game as a player plays it, on top of the AutoPlayer's walks. It looks only at what the
// screen shows: the guide line while the tutorial runs, the locked markers and need labels of the buildings, the
// hiring panel's prices and maximum labels, the coin counter, the port's payment areas, the open bridge, the
// crowd following the avatar. It acts only by walking (joystick drags) and pressing the panel's buttons by name.
//
// One decision per pass, in this order: collect a welcome-back pay; start a new season once every island is
// open; follow the guide line; pay an unpaid port part when coins are shown; cross an open bridge; hire a worker
// when the coins pay for it and still for what the opening on offer asks; bring what a locked building's label asks
// for (hiring it first when the price is shown as affordable); buy upgrades with spare coins (UpgradeShopper); then
// run the money loop (stops, dorms, rooms, tables).
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace GGame {

class AutoPlayer;

/// The bot's play; never ends while the game runs. A CarelessPlayer beside the walker mixes in its slips.
eng::Routine PlayIslands(AutoPlayer& walker);

namespace bot {
/// Walks to the hiring spot and presses a row while it shows an affordable price, until `count` of that kind
/// follow; `bought` tells whether anything was bought.
eng::Routine Hire(AutoPlayer& walker, bool recruiters, int count, bool& bought);
/// Steps onto the zone (off and back when already on it) and stays `seconds` (less for a careless player).
eng::Routine Stand(AutoPlayer& walker, eng::Transform* at, double seconds);
}  // namespace bot

}  // namespace GGame
