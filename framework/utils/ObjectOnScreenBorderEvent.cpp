/*
 * Projects the object's position to viewport fractions each frame and, after the first report,
 * fires only when the inside test changes. Without a main camera the state stays as it was.
 */
#include "framework/utils/ObjectOnScreenBorderEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace GGame {

void ObjectOnScreenBorderEvent::Update() {
  const eng::render::Camera* camera = eng::render::Camera::main();
  if (!camera) return;
  const glm::vec2 screen = eng::Engine::Current().Module<eng::ui::Screen>().size();
  const glm::vec2 viewport = glm::vec2(camera->WorldToScreenPoint(transform().position(), screen)) / screen;
  // A margin of 0.1 leaves 0.1 to 0.9 on both axes, ends included.
  const float low = BorderMargin;
  const float high = 1 - BorderMargin;
  const bool inside = viewport.x >= low && viewport.x <= high && viewport.y >= low && viewport.y <= high;
  if (inside != m_isInBorder) {
    m_isInBorder = inside;
    Fire();
  }
  if (!m_inited) {
    m_inited = true;
    Fire();
  }
}

}  // namespace GGame
