#pragma once
// MyCamera: keeps the camera at a fixed offset from the avatar, taken on its first frame; no smoothing, no turn.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class MyCamera : public eng::Behaviour {
public:
  eng::Ref<eng::Transform> player;  ///< null: the object tagged "Player" is taken on the first frame
  glm::vec3 distance{0.0f};         ///< player position - camera position

  void Start() override;
  void LateUpdate() override;
};

}  // namespace GGame
