/*
 * Logs one info line when the command is handled without an argument.
 */
#include "framework/events/TestEvent.h"

#include <spdlog/spdlog.h>

namespace GGame {

void TestEvent::Run() { spdlog::info("test"); }

}  // namespace GGame
