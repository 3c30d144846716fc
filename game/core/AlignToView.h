#pragma once
// AlignToView: copies a camera's rotation every frame, so a flat sign always faces the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GGame {

class AlignToView : public eng::Behaviour {
public:
  eng::Ref<eng::Transform> AlignToCamera;  ///< null: the main camera, looked up once and kept

  void LateUpdate() override;
};

}  // namespace GGame
