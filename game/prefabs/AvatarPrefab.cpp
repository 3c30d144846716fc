#include "game/prefabs/AvatarPrefab.h"

#include "engine/core/Engine.h"
#include "game/crowd/PlayerController.h"

namespace GGame {

PlayerController* CreateAvatar(eng::Transform* parent, const AvatarDef& def) {
  eng::GameObject* object = eng::CreateGameObject("Player", parent);
  object->tag = PlayerController::kTag;
  object->transform().setLocalScale(glm::vec3(def.scale));
  return object->AddComponent<PlayerController>();
}

}  // namespace GGame
