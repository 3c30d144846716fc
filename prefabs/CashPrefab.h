#pragma once
// Cash bundle prefab: a banded stack of notes, coloured for the current island by its CashStack.
#include "engine/core/GameObject.h"

namespace GGame {

/// One cash bundle under parent (a scene root when null).
eng::GameObject* CreateCash(eng::Transform* parent);

}  // namespace GGame
