/*
 * Chooses the main camera among the active ones and converts between world space and pixels. Both
 * conversions use the same projection times view, with the aspect taken from the screen size, so
 * that each undoes the other.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SceneWalk.h"

namespace eng::render {

// One pass over the active cameras settles the plain cases: a single tagged camera, a lone
// untagged one, or null for none. Only a tie goes on to the FirstActive search.
Camera* Camera::main() {
  Camera *tagged = nullptr, *any = nullptr;
  int taggedCount = 0, count = 0;
  for (Camera* camera : active_) {
    if (camera->IsDestroying()) continue;
    ++count;
    any = camera;
    if (camera->gameObject().CompareTag(kMainTag)) {
      ++taggedCount;
      tagged = camera;
    }
  }
  if (taggedCount == 1 || (taggedCount == 0 && count <= 1)) return taggedCount == 1 ? tagged : any;
  // Several candidates: the first in draw order wins.
  if (taggedCount > 1) return FirstActive<Camera>([](Camera& c) { return c.gameObject().CompareTag(kMainTag); });
  return FirstActive<Camera>([](Camera&) { return true; });
}

void Camera::Leave() { std::erase(active_, this); }

// Left-handed on purpose: with +z forward and y up, +x must land on the right of the screen.
glm::mat4 LookAlong(glm::vec3 eye, glm::vec3 forward, glm::vec3 up) { return glm::lookAtLH(eye, eye + forward, up); }

glm::mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  return LookAlong(t.position(), t.forward(), t.up());
}

float Camera::VerticalFieldOfView(float aspect) const {
  // The first test also keeps zero out of the division below.
  if (aspect <= 0.0f || aspect >= minimumAspect) return fieldOfView;
  // On narrow screens the height grows so that the width seen at minimumAspect stays in view. With
  // a field of 60, a minimum of 1 and an aspect of 0.5, the half height is 0.577 * 2 = 1.155,
  // giving about 98 degrees.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * minimumAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfHeight));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return Perspective(VerticalFieldOfView(aspect), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screen) const {
  const glm::vec4 clip = ProjectionMatrix(screen.x / screen.y) * ViewMatrix() * glm::vec4(world, 1.0f);
  const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // At a width of 800, ndc.x 0.5 lands on pixel 600; y grows upwards. The third value is the depth
  // along the view direction, negative behind the camera, where x and y come out mirrored.
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, clip.w};
}

void Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix(screen.x / screen.y) * ViewMatrix());
  const glm::vec2 ndc = pixel / screen * 2.0f - 1.0f;
  // Depths -1 and 1 are the near and far planes under the NO projection used in Perspective; the
  // two must change together.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  origin = transform().position();
  direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace eng::render
