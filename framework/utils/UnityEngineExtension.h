#pragma once
// UnityEngineExtension: vector, colour and geometry helpers around the engine's types.
// Colours are RGBA in glm::vec4.

#include "framework/utils/Rect.h"

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class Animation;
class GameObject;
namespace ui {
class Button;
}
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace GGame {

class UnityEngineExtension {
public:
  UnityEngineExtension() = delete;

  /// Poses a legacy animation at normalised time t of its clip and leaves it stopped there.
  /// Our Animation has no default clip, so the clip is named.
  static void MoveToNormalizedTime(eng::Animation& anim, std::string_view clip, float t);
  /// Restarts a legacy animation's clip from its beginning (re-enabling the component first).
  static void PlayFromStart(eng::Animation& anim, std::string_view clip);
  /// Sets a tiled sprite's width (world units), keeping its height.
  static void SetWidth(eng::render::SpriteRenderer& sprite, float w);
  static glm::vec3 Multiply(glm::vec3 a, glm::vec3 b) { return a * b; }
  /// Component-wise quotient; a zero component of b gives an infinite or NaN component, as plain division does.
  static glm::vec3 Divide(glm::vec3 a, glm::vec3 b) { return a / b; }
  /// v turned counter-clockwise by degrees.
  static glm::vec2 Rotate(glm::vec2 v, float degrees);
  static glm::vec2 XZ(glm::vec3 v) { return {v.x, v.z}; }
  static glm::vec3 UpdateX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
  static glm::vec3 UpdateY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
  static glm::vec3 UpdateZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
  static glm::vec3 UpdateXZ(glm::vec3 v, float x, float z) { return {x, v.y, z}; }
  static glm::vec3 AddZ(glm::vec3 v, float dz) { return {v.x, v.y, v.z + dz}; }
  static glm::vec4 SetAlpha(glm::vec4 c, float a) { return {c.r, c.g, c.b, a}; }

  /// Gives every image and text below the button (active ones) the alpha of the button's own image.
  static void SetInteractableColor(eng::ui::Button& button);
  /// Bit (layer of obj modulo 32) of layerMask is set.
  static bool IsInLayerMask(const eng::GameObject& obj, int layerMask);
  /// Each component uniform in [-range, +range] of that component (engine random generator).
  static glm::vec3 Random(glm::vec3 range);

  /// toMin + (toMax - toMin) * t, t the clamped place of v in [fromMin, fromMax]; toMin when the source is empty.
  static float Remap(float v, float fromMin, float fromMax, float toMin, float toMax);
  /// Remap with (fromMin, fromMax, toMin, toMax) in the four components of m.
  static float Remap(float v, glm::vec4 m) { return Remap(v, m.x, m.y, m.z, m.w); }
  /// The point between toMin and toMax at the clamped place of v in [fromMin, fromMax].
  static glm::vec3 Remap(float v, float fromMin, float fromMax, glm::vec3 toMin, glm::vec3 toMax);

  /// The point closest to pos (the earlier one on equal distances); nothing for an empty list.
  static std::optional<glm::vec3> FindNearestPoint(glm::vec3 pos, const std::vector<glm::vec3>& points);
  /// Projection of point on the line through origin along direction (origin itself for a zero direction).
  static glm::vec2 FindNearestPointOnLine(glm::vec2 point, glm::vec2 origin, glm::vec2 direction);
  /// True when the rectangles overlap (touching edges do not); area is the overlap, or empty when false.
  static bool Intersects(const Rect& r1, const Rect& r2, Rect& area);
  /// pos moved dist towards other on the ground plane (the height difference is dropped).
  static glm::vec3 MoveTowardsDirOnXZ(glm::vec3 pos, glm::vec3 other, float dist);
};

}  // namespace GGame
