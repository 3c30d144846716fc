#pragma once
// Drawable: base of every component the renderer draws. The renderer walks the active objects of every
// loaded scene once per frame and asks each enabled Drawable to add itself to the frame's RenderList.
#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace eng::render {

class Font;

/// What a drawable may read while submitting.
struct SubmitContext {
  const glm::vec3 cameraPosition;
  const glm::vec3 cameraRight;  ///< world direction of the screen's x axis
  const glm::vec3 cameraUp;     ///< world direction of the screen's y axis
  const float time;             ///< unscaled seconds, for crawling textures
  const Font* font;             ///< the label font; null when it could not be loaded (labels are skipped)
  /// Fraction of the screen's height one world unit covers one unit in front of the camera (1 / (2 tan(fov/2))).
  const float screenPerUnitAtOne = 1.0f;
};

class Drawable : public Behaviour {
public:
  /// Adds this component's look to the frame. Called only while active and enabled.
  virtual void Submit(RenderList& out, const SubmitContext& context) const = 0;
};

}  // namespace eng::render
