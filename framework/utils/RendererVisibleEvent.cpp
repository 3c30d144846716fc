/*
 * Works out visibility in each LateUpdate and fires one event when it differs from the stored
 * state. That state starts as invisible, so a renderer already in view fires onBecameVisible on
 * the first test, while one out of view fires nothing.
 */
#include "framework/utils/RendererVisibleEvent.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Screen.h"

namespace GGame {

namespace {

/// True unless the renderer's shape lies wholly outside the camera's view (a conservative test, as renderers use).
bool InFrustum(const eng::render::Camera& camera, const eng::render::MeshRenderer& renderer) {
  const glm::vec2 screen = eng::Engine::Current().Module<eng::ui::Screen>().size();
  const glm::mat4 viewProjection = camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix();
  return eng::render::Frustum::Of(viewProjection).OverlapsUnitShape(renderer.ModelMatrix());
}

}  // namespace

void RendererVisibleEvent::LateUpdate() {
  if (UseBoundTestInEditor) return;
  const eng::render::MeshRenderer* renderer = Renderer.Get();
  const eng::render::Camera* camera = eng::render::Camera::main();
  // The null checks must stay ahead of InFrustum, which takes both objects by reference.
  const bool visible = renderer && camera && renderer->isActiveAndEnabled() && InFrustum(*camera, *renderer);
  if (visible == m_isVisible) return;
  // Stored before the event fires, so a handler that asks IsVisible gets the new state.
  m_isVisible = visible;
  (visible ? onBecameVisible : onBecameInvisible).Invoke();
}

}  // namespace GGame
