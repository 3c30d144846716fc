#pragma once
// Wired: the check for an object the wiring promised. A missing one is a fault in how the game was put together,
// not a state of play: debug builds stop at it, release builds log it as an error and the caller goes on without
// the step. Where an object may be missing in play, check it plainly and say why instead.
#include <string_view>

namespace eng {

/// `present`, after asserting it (debug) or logging "wiring fault: <what>" (release) when it is false.
bool Wired(bool present, std::string_view what);

}  // namespace eng
