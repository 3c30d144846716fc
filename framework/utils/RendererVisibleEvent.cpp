#include "framework/utils/RendererVisibleEvent.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace GGame {

namespace {

/// True unless the renderer's box lies wholly outside one plane of the camera's frustum (a conservative test:
/// a box near a frustum corner may pass without showing, which is what renderers accept too).
bool InFrustum(const eng::render::Camera& camera, const eng::render::MeshRenderer& renderer) {
    const glm::vec2 screen = eng::Engine::Current().Module<eng::ui::Screen>().size();
    const glm::mat4 clip = camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix() * renderer.ModelMatrix();
    std::array<int, 6> outside{};  // corners beyond -x, +x, -y, +y, -z (near), +z (far)
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 local{(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f, 1};
        const glm::vec4 p = clip * local;
        for (int axis = 0; axis < 3; ++axis) {
            if (p[axis] < -p.w) ++outside[static_cast<size_t>(axis * 2)];
            if (p[axis] > p.w) ++outside[static_cast<size_t>(axis * 2 + 1)];
        }
    }
    for (int count : outside)
        if (count == 8) return false;
    return true;
}

}  // namespace

void RendererVisibleEvent::LateUpdate() {
    if (UseBoundTestInEditor) return;
    const eng::render::MeshRenderer* renderer = Renderer.Get();
    const eng::render::Camera* camera = eng::render::Camera::main();
    const bool visible = renderer && camera && renderer->isActiveAndEnabled() && InFrustum(*camera, *renderer);
    if (visible == m_isVisible) return;
    m_isVisible = visible;
    (visible ? onBecameVisible : onBecameInvisible).Invoke();
}

}  // namespace GGame
