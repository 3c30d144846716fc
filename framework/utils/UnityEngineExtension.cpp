/*
 * Implements stateless helpers for animation posing, UI alpha, layer masks, range mapping and
 * plane geometry. Both Remap overloads take their clamped fraction from one shared helper, and the
 * direction-based functions share a normaliser that accepts zero vectors. Results depend only on
 * the arguments, apart from the random vector, which draws from the engine's generator.
 */
#include "framework/utils/UnityEngineExtension.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace GGame {

namespace {

constexpr float kTinyLength = 0.00001f;

// Vectors no longer than kTinyLength become zero, so callers never divide by a vanishing length
// and simply add no movement.
template <class V>
V NormalizedOrZero(V v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : V(0.0f);
}

// Equal bounds return 0 before the division. A reversed range also works: v 8 from 10 to 0 gives
// -2 / -10 = 0.2.
float RemapPlace(float v, float fromMin, float fromMax) {
  if (fromMin == fromMax) return 0.0f;
  return std::clamp((v - fromMin) / (fromMax - fromMin), 0.0f, 1.0f);
}

}  // namespace

void UnityEngineExtension::MoveToNormalizedTime(eng::Animation& anim, std::string_view clip, float t) {
  // A clip that Play refuses ends the call before anything is sampled or stopped.
  if (!anim.Play(clip)) return;
  anim.Sample(clip, t);
  anim.Stop();
}

void UnityEngineExtension::PlayFromStart(eng::Animation& anim, std::string_view clip) {
  anim.setEnabled(false);
  anim.setEnabled(true);
  anim.Stop();
  anim.Play(clip);
}

void UnityEngineExtension::SetWidth(eng::render::SpriteRenderer& sprite, float w) { sprite.size.x = w; }

// Standard rotation matrix; (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
glm::vec2 UnityEngineExtension::Rotate(glm::vec2 v, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void UnityEngineExtension::SetInteractableColor(eng::ui::Button& button) {
  const auto* own = button.gameObject().GetComponent<eng::ui::Image>();
  // The button's own image is the source of the alpha, so without one nothing changes. Only alpha
  // is copied and each colour stays.
  if (!own) return;
  const float alpha = own->color.a;
  for (auto* image : button.gameObject().GetComponentsInChildren<eng::ui::Image>()) image->color.a = alpha;
  for (auto* text : button.gameObject().GetComponentsInChildren<eng::ui::Text>()) text->color.a = alpha;
}

bool UnityEngineExtension::IsInLayerMask(const eng::GameObject& obj, int layerMask) {
  // The modulo keeps the shift below 32, since a larger one is undefined; layer 33 tests bit 1.
  const unsigned bit = static_cast<unsigned>(obj.layer) % 32u;
  return ((static_cast<unsigned>(layerMask) >> bit) & 1u) != 0;
}

glm::vec3 UnityEngineExtension::Random(glm::vec3 range) {
  return {eng::Random::Range(-range.x, range.x), eng::Random::Range(-range.y, range.y),
          eng::Random::Range(-range.z, range.z)};
}

float UnityEngineExtension::Remap(float v, float fromMin, float fromMax, float toMin, float toMax) {
  return toMin + (toMax - toMin) * RemapPlace(v, fromMin, fromMax);
}

glm::vec3 UnityEngineExtension::Remap(float v, float fromMin, float fromMax, glm::vec3 toMin, glm::vec3 toMax) {
  return toMin + (toMax - toMin) * RemapPlace(v, fromMin, fromMax);
}

std::optional<glm::vec3> UnityEngineExtension::FindNearestPoint(glm::vec3 pos, const std::vector<glm::vec3>& points) {
  std::optional<glm::vec3> nearest;
  float best = 0;
  for (const glm::vec3& p : points) {
    const glm::vec3 d = p - pos;
    // Squared distances sort like real ones and need no square root. The initial best is never
    // compared, because the first point is taken unconditionally.
    const float distance = glm::dot(d, d);
    if (!nearest || distance < best) {
      nearest = p;
      best = distance;
    }
  }
  return nearest;
}

glm::vec2 UnityEngineExtension::FindNearestPointOnLine(glm::vec2 point, glm::vec2 origin, glm::vec2 direction) {
  // Unit length makes the dot product a distance along the line: origin (0, 0), direction (2, 0)
  // and point (3, 4) give (3, 0).
  const glm::vec2 d = NormalizedOrZero(direction);
  return origin + d * glm::dot(point - origin, d);
}

bool UnityEngineExtension::Intersects(const Rect& r1, const Rect& r2, Rect& area) {
  area = Rect{};
  const bool overlap = r1.xMin() < r2.xMax() && r2.xMin() < r1.xMax() && r1.yMin() < r2.yMax() && r2.yMin() < r1.yMax();
  if (!overlap) return false;
  // The overlap runs from the larger minimum to the smaller maximum: x spans 0 to 4 and 3 to 8
  // give x 3, width 1.
  area.x = std::max(r1.xMin(), r2.xMin());
  area.y = std::max(r1.yMin(), r2.yMin());
  area.width = std::max(0.0f, std::min(r1.xMax(), r2.xMax()) - area.x);
  area.height = std::max(0.0f, std::min(r1.yMax(), r2.yMax()) - area.y);
  return true;
}

// The step is not limited to the remaining distance, so a large dist goes past other. The height
// of pos is kept, and a point straight above or below causes no move.
glm::vec3 UnityEngineExtension::MoveTowardsDirOnXZ(glm::vec3 pos, glm::vec3 other, float dist) {
  const glm::vec3 direction = NormalizedOrZero(glm::vec3(other.x - pos.x, 0.0f, other.z - pos.z));
  return pos + direction * dist;
}

}  // namespace GGame
