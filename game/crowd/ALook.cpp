#include "game/crowd/ALook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/crowd/MoneyTable.h"

namespace GGame {

void ALook::Start() {
  if (eng::Transform* parent = transform().parent()) table = parent->gameObject().GetComponent<MoneyTable>();
}

void ALook::Update() {
  // No camera yet while the level scene loads: the label turns once one draws.
  if (const eng::render::Camera* camera = eng::render::Camera::main()) transform().LookAt(camera->transform());
  MoneyTable* onTable = table.Get();
  if (!onTable) return;
  float height = kLift;
  if (!onTable->objs.empty())
    if (eng::GameObject* top = onTable->objs.back().Get()) height += top->transform().localPosition().y;
  transform().setLocalPosition({0.0f, height, 0.0f});
}

}  // namespace GGame
