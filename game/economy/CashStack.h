#pragma once
// CashStack: gives a cash bundle the colour of the current island.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng::render {
class MeshRenderer;
}

namespace GGame {

class CashStack : public eng::Behaviour {
public:
  eng::Ref<eng::render::MeshRenderer> skinned;  ///< the bundle's banknote mesh
  std::vector<glm::vec4> materials;             ///< one colour per island, index 0 to 2

  /// Puts materials[idx] on skinned; an idx without a colour changes nothing.
  void ChangeMat(int idx);

  void Start() override;
};

}  // namespace GGame
