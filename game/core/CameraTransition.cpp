/*
 * Describes the render target once, using the screen size at that moment; later frames leave it
 * unchanged.
 */
#include "game/core/CameraTransition.h"

#include "engine/ui/Screen.h"

namespace GGame {

void CameraTransition::LateUpdate() {
  if (!material || !SecondCamera || renderTexture) return;
  TransitionTarget target;
  target.size = glm::ivec2(eng::ui::GetScreen().size());
  renderTexture = target;
}

}  // namespace GGame
