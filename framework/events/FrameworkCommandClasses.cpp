/*
 * Supplies the commands a default-built EventManager registers: TestEvent under its kType.
 */
#include "framework/events/EventManager.h"
#include "framework/events/TestEvent.h"

namespace GGame {

std::vector<CommandClass> FrameworkCommandClasses() {
  return {CommandClass::Of<TestEvent>("TestEvent", {TestEvent::kType})};
}

}  // namespace GGame
