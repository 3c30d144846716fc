/*
 * Implements stateless helpers for fading, opacity, device detection, random signs and walking
 * object trees. FadeIn and FadeOut share the Fade routine, so only the target alpha decides the
 * direction. Fade and Collect stay private to this unit.
 */
#include "framework/utils/CUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace GGame {

namespace {

float MoveTowards(float from, float to, float maxDelta) {
  // Returning the target once it is within reach prevents overshoot.
  if (std::fabs(to - from) <= maxDelta) return to;
  return from + (to > from ? maxDelta : -maxDelta);
}

eng::Routine Fade(eng::Ref<eng::ui::CanvasGroup> group, float alpha, float duration) {
  if (!group) co_return;
  const float start = group->alpha;
  float elapsed = 0;
  while (true) {
    co_await eng::EndOfFrame();
    // The group can be destroyed during the wait, so the handle is tested again before each use.
    if (!group) co_return;
    elapsed += eng::Time::deltaTime();
    // A zero duration finishes here at the first frame end, before the division below.
    if (elapsed >= duration) {
      group->alpha = alpha;
      co_return;
    }
    // Measured from start, so steps do not add up. The step is an amount of alpha, not a share of
    // the distance: from 0.5 to 1 over 2 seconds, the target is reached after 1 second and held.
    group->alpha = MoveTowards(start, alpha, elapsed / duration);
  }
}

void Collect(eng::GameObject& node, std::vector<eng::GameObject*>& out) {
  out.push_back(&node);
  for (eng::Transform* child : node.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

eng::Routine CUtils::FadeIn(eng::Ref<eng::ui::CanvasGroup> group, float alpha, float duration) {
  return Fade(group, alpha, duration);
}

eng::Routine CUtils::FadeOut(eng::Ref<eng::ui::CanvasGroup> group, float alpha, float duration) {
  return Fade(group, alpha, duration);
}

void CUtils::SetOpacity(eng::ui::Image& image, float opacity) { image.color.a = opacity; }

void CUtils::SetOpacity(eng::render::SpriteRenderer& sprite, float opacity) { sprite.color.a = opacity; }

void CUtils::SetSpriteOpacityWithChildren(eng::GameObject& go, float opacity) {
  if (auto* own = go.GetComponent<eng::render::SpriteRenderer>()) SetOpacity(*own, opacity);
  for (eng::Transform* child : go.transform().children())
    if (auto* sprite = child->gameObject().GetComponent<eng::render::SpriteRenderer>()) SetOpacity(*sprite, opacity);
}

bool CUtils::IsIpad(const DeviceInfo& device) {
  std::string model = device.model;
  std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
  // A blank model gives npos, which must be ruled out before compare, as that throws for a
  // position past the end.
  const auto first = model.find_first_not_of(" \t\r\n");
  return first != std::string::npos && model.compare(first, 4, "ipad") == 0;
}

float CUtils::RandomWithSign(float min, float max) {
  const float value = eng::Random::Range(min, max);
  // With min 2 and max 5 the result lies in [2, 5] or [-5, -2].
  return eng::Random::value() < 0.5f ? -value : value;
}

std::vector<eng::GameObject*> CUtils::GetAllGameObjects(eng::GameObject& root) {
  std::vector<eng::GameObject*> out;
  Collect(root, out);
  return out;
}

}  // namespace GGame
