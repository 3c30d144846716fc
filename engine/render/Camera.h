#pragma once
// Camera: a perspective view from its object's transform (looking along the object's forward, +z).
// The renderer draws through Camera::main(); screen points are window pixels, origin lower-left, y up.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng::render {

class Camera final : public Behaviour {
public:
  static constexpr std::string_view kMainTag = "MainCamera";

  float fieldOfView = 50.0f;    ///< vertical, degrees
  /// On viewports narrower than this width / height the vertical view opens up so the horizontal view stays the one
  /// this aspect has (a tall phone sees as much of the sides as a 9:16 one); 0 keeps the vertical view fixed.
  float minimumAspect = 0.0f;
  float nearClipPlane = 0.3f;   ///< world units
  float farClipPlane = 300.0f;  ///< world units
  glm::vec4 backgroundColor{0.55f, 0.8f, 0.95f, 1.0f};

  /// The camera the renderer uses: the first active one tagged "MainCamera", else the first active one, else null.
  /// Active cameras keep themselves in a list; only a tie between several walks the scene for the first.
  static Camera* main();

  /// The vertical field of view drawn on a viewport of width / height = aspect, degrees.
  float VerticalFieldOfView(float aspect) const;

  ~Camera() override { Leave(); }
  void OnEnable() override { active_.push_back(this); }
  void OnDisable() override { Leave(); }
  void OnDestroy() override { Leave(); }

  glm::mat4 ViewMatrix() const;
  /// Projection for a viewport of width / height = aspect.
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// World point to window pixels (x, y) and distance along the view (z, negative behind the camera).
  glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenPixels) const;
  /// Window pixel to a world ray (origin at the camera, direction normalised).
  void ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenPixels, glm::vec3& origin, glm::vec3& direction) const;

private:
  void Leave();
  static inline std::vector<Camera*> active_;
};

/// View and projection in the engine's convention (y up, +z forward, +x right on screen).
glm::mat4 LookAlong(glm::vec3 eye, glm::vec3 forward, glm::vec3 up);
glm::mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

}  // namespace eng::render
