#pragma once
// What the crowd's zones ask about the avatar that touches them and the tutorial it is in.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace GGame {

class PlayerController;

/// The avatar a collider belongs to (tag "Player"), or null for anything else.
PlayerController* AvatarOf(eng::Collider& other);
/// The transform of the game's avatar (GamePlay's player), or null.
eng::Transform* GameAvatar();
/// The profile's "FinishGuide".
bool GuideFinished();
/// The tutorial step held by the hiring panel's guide manager; 0 without a panel.
int GuideStep();
void SetGuideStep(int step);
/// True when the tutorial is over or at `step`.
bool GuideAllows(int step);
/// Shows or hides an optional scene object.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
bool Shown(const eng::Ref<eng::GameObject>& object);

}  // namespace GGame
