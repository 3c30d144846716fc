/*
 * Turns a label to the game camera and sets its height from the parent's money table.
 */
#include "game/crowd/ALook.h"

#include "engine/core/GameObject.h"
#include "game/core/GamePlay.h"
#include "game/crowd/MoneyTable.h"

namespace GGame {

void ALook::Start() {
  if (eng::Transform* parent = transform().parent()) table = parent->gameObject().GetComponent<MoneyTable>();
}

void ALook::Update() {
  if (GamePlay* game = GamePlay::Instance(); game && game->GameCamera) transform().LookAt(*game->GameCamera);
  MoneyTable* onTable = table.Get();
  if (!onTable) return;
  float height = kLift;
  // The last entry counts as the top bundle: at local y 0.1 the label sits at 0.12.
  if (!onTable->objs.empty())
    if (eng::GameObject* top = onTable->objs.back().Get()) height += top->transform().localPosition().y;
  transform().setLocalPosition({0.0f, height, 0.0f});
}

}  // namespace GGame
