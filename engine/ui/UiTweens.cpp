/*
 * Wraps UI properties as tweens by giving Tweens::To a target, a getter, a setter, an end value
 * and a duration. The lambdas hold raw pointers, so they rely on the tween ending with the target
 * passed as first argument.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  // Only alpha is written, leaving red, green and blue free for other changes; Color writes all
  // four channels, so running both on one graphic makes them compete for alpha.
  return Tweens::To<float>(
      g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To<float>(
      g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

Tween UiTweens::Color(Graphic& graphic, glm::vec4 color, float duration) {
  Graphic* g = &graphic;
  return Tweens::To<glm::vec4>(
      g, [g] { return g->color; }, [g](glm::vec4 c) { g->color = c; }, color, duration);
}

Tween UiTweens::Fill(Image& image, float amount, float duration) {
  Image* i = &image;
  return Tweens::To<float>(
      i, [i] { return i->fillAmount(); }, [i](float f) { i->setFillAmount(f); }, amount, duration);
}

Tween UiTweens::AnchorMove(RectTransform& rect, glm::vec2 anchoredPosition, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<glm::vec2>(
      r, [r] { return r->anchoredPosition; }, [r](glm::vec2 p) { r->anchoredPosition = p; }, anchoredPosition,
      duration);
}

Tween UiTweens::MoveTo(RectTransform& rect, glm::vec2 canvasPoint, float duration) {
  RectTransform* r = &rect;
  // Both lambdas resolve the parent's placement when called, so the path stays in canvas space
  // even if the parent moves meanwhile.
  return Tweens::To<glm::vec2>(
      r, [r] { return r->position(); }, [r](glm::vec2 p) { r->setPosition(p); }, canvasPoint, duration);
}

}  // namespace eng::ui
