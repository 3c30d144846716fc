#pragma once
// Templates of the people: newcomers, contestants, hired recruiters and guards, and the shot fired at contestants.
// Each person is a Figure with the look of its role, an Animator holding its states, and its controller.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "game/core/Prefab.h"

namespace GGame {

/// Seconds the dressing state lasts: the change of clothes takes exactly this long.
inline constexpr float kDressingSeconds = 1.5f;

/// The states every person plays; "Dressing" raises DressCloth at its start and DressOver at its end (the
/// newcomers' controller).
std::shared_ptr<const eng::AnimatorController> PersonController();
/// The same states without the dressing events, for people that play "Dressing" only as a look.
std::shared_ptr<const eng::AnimatorController> PlainPersonController();

/// A contestant: green tracksuit with its number, blood marks under it, a "head" with a rigid body of its own.
Prefab ContestantPrefab();
/// A newcomer that becomes a copy of `contestant` after changing clothes; it carries one progress ring.
Prefab NewcomerPrefab(Prefab contestant);
Prefab RecruiterPrefab();
/// A guard: a hired unit whose Recruit flag is off.
Prefab GuardPrefab();
Prefab BulletPrefab();

}  // namespace GGame
