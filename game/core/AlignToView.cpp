/*
 * Turns the object to the camera's world rotation after the frame's updates; while no main camera
 * exists, each frame looks again.
 */
#include "game/core/AlignToView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace GGame {

void AlignToView::LateUpdate() {
  if (!AlignToCamera)
    if (eng::render::Camera* main = eng::render::Camera::main()) AlignToCamera = &main->transform();
  if (eng::Transform* camera = AlignToCamera.Get()) transform().setRotation(camera->rotation());
}

}  // namespace GGame
