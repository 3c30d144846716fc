#pragma once
// The avatar template: the "Player"-tagged figure with its controller. Its scale makes the formation's offsets
// (hundredths of its own units) about one world unit apart.
#include "engine/core/GameObject.h"

namespace GGame {

class PlayerController;

struct AvatarDef {
  float scale = 50.0f;
};

/// Builds the avatar under parent (null: a root of the active scene).
PlayerController* CreateAvatar(eng::Transform* parent, const AvatarDef& def = {});

}  // namespace GGame
