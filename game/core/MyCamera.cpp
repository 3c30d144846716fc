/*
 * Holds the offset measured in Start: distance is player minus camera, so subtracting it places
 * the camera. Without a player the camera stays put.
 */
#include "game/core/MyCamera.h"

#include "engine/core/Engine.h"
#include "game/core/PlayerController.h"

namespace GGame {

void MyCamera::Start() {
  if (!player)
    if (eng::GameObject* found = eng::Engine::Current().FindWithTag(PlayerController::kTag))
      player = &found->transform();
  if (player) distance = player->position() - transform().position();
}

void MyCamera::LateUpdate() {
  if (player) transform().setPosition(player->position() - distance);
}

}  // namespace GGame
