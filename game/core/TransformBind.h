#pragma once
// TransformBind: while following, sticks to Target every frame: at the point Offset of Target's local space,
// turned like Target and then by Rotate.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GGame {

class TransformBind : public eng::Behaviour {
public:
  eng::Ref<eng::Transform> Target;
  glm::vec3 Offset{0.0f};  ///< in Target's local space
  glm::vec3 Rotate{0.0f};  ///< Euler degrees applied after Target's rotation

  void SetFollow(bool b) { m_follow = b; }
  bool following() const { return m_follow; }
  void Update() override;

private:
  bool m_follow = false;
};

}  // namespace GGame
