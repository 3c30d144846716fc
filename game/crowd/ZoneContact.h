#pragma once
// What the crowd's zones ask about the avatar that touches them.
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
/// Shows or hides an optional scene object.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
bool Shown(const eng::Ref<eng::GameObject>& object);

}  // namespace GGame
