/*
 * Colours the bundle once at start, turning the 1-based level number into an index: level 2 takes
 * materials[1], and a level without an entry leaves the colour as it was.
 */
#include "game/economy/CashStack.h"

#include "engine/render/MeshRenderer.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void CashStack::Start() { ChangeMat(Game::User().LevelNum() - 1); }

void CashStack::ChangeMat(int idx) {
  eng::render::MeshRenderer* notes = skinned.Get();
  if (!notes || idx < 0 || idx >= static_cast<int>(materials.size())) return;
  notes->color = materials[static_cast<size_t>(idx)];
}

}  // namespace GGame
