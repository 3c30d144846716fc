/*
 * Starts a routine that waits delay seconds of game time, then destroys the owning object.
 */
#include "framework/utils/AutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

void AutoDestroy::Start() { StartRoutine(DestroyLater()); }

eng::Routine AutoDestroy::DestroyLater() {
  co_await eng::Wait(delay);
  eng::Destroy(gameObject());
}

}  // namespace GGame
