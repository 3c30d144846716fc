/*
 * One launcher at a time holds s_instance: Awake claims it and keeps the object across scene
 * loads, and Start runs the timed sequence for the holder alone.
 */
#include "game/core/Launch.h"

#include "engine/core/Engine.h"
#include "game/core/GamePlay.h"

namespace GGame {
namespace {
eng::Ref<Launch> s_instance;
}

void Launch::Awake() {
  if (s_instance && s_instance.Get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
  s_instance = this;
}

void Launch::Start() {
  if (s_instance.Get() == this) StartRoutine(Run());
}

void Launch::OnDestroy() {
  // A rejected copy must not clear the holder's claim.
  if (s_instance.Get() == this) s_instance = nullptr;
}

eng::Routine Launch::Run() {
  co_await eng::Wait(kStartDelay);
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  game_.ResetGame(false);
  game_.EnterGameState();
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  co_await eng::Wait(kCloseDelay);
  s_instance = nullptr;
  eng::Destroy(gameObject());
}

}  // namespace GGame
