#pragma once
// RendererVisibleEvent: tells when a mesh renderer comes into and goes out of view. The view is the main camera's
// frustum (the one camera the renderer draws through), tested against the renderer's box in LateUpdate, after
// the camera has followed its target. The same test runs headless, where nothing is drawn, so scenes behave alike
// with and without a window. A renderer that is disabled, inactive or destroyed counts as invisible.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/MeshRenderer.h"

namespace GGame {

class RendererVisibleEvent : public eng::Behaviour {
public:
  eng::Event<> onBecameVisible;
  eng::Event<> onBecameInvisible;
  /// While set, no event fires; true at construction and cleared when the component wakes.
  bool UseBoundTestInEditor = true;
  eng::Ref<eng::render::MeshRenderer> Renderer;

  bool IsVisible() const { return m_isVisible; }
  void Awake() override { UseBoundTestInEditor = false; }
  void LateUpdate() override;

private:
  bool m_isVisible = false;
};

}  // namespace GGame
