/*
 * Destroys the owning object through the timer started by Init, an animation callback or
 * OnDisable. The latter two act only when their flag is set. Desactive itself just switches the
 * object off, and the timer needs an explicit Init call.
 */
#include "framework/utils/AutoDesactive.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

void AutoDesactive::Init() { StartRoutine(kRoutineName, DestroyLater()); }

eng::Routine AutoDesactive::DestroyLater() {
  if (IgnoreTimeScale) co_await eng::WaitRealtime(Delay);
  else co_await eng::Wait(Delay);
  eng::Destroy(gameObject());
}

void AutoDesactive::Desactive() { gameObject().SetActive(false); }

void AutoDesactive::OnAnimationPlayFinished(int) { DismissByAnimation(); }

void AutoDesactive::OnAnimationPlayFinished2(const std::string&) { DismissByAnimation(); }

void AutoDesactive::DismissByAnimation() {
  if (DismissByAnimEvent) eng::Destroy(gameObject());
}

void AutoDesactive::OnDisable() {
  if (DismissWhenInvisible) eng::Destroy(gameObject());
}

}  // namespace GGame
