#pragma once
// AvatarIslands: where the avatar puts its far followers back when it clears its formation.
#include "engine/core/Transform.h"

namespace GGame {

struct AvatarIslands {
  /// Island number -> island object (the island manager's Islands); null outside them.
  virtual eng::Transform* IslandAt(int index) = 0;

protected:
  ~AvatarIslands() = default;
};

}  // namespace GGame
