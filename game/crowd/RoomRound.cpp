/*
 * Supplies the empty default for rounds without an outside beat.
 */
#include "game/crowd/RoomRound.h"

namespace GGame {

void RoomRound::Advance(GamePerson&) {}

}  // namespace GGame
