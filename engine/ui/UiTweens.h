#pragma once
// UI tweens built on Tweens::To: each dies silently with its target.
#include <glm/glm.hpp>

#include "engine/core/TweenManager.h"

namespace eng::ui {

class Graphic;
class CanvasGroup;
class Image;
class RectTransform;

struct UiTweens {
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween Color(Graphic& graphic, glm::vec4 color, float duration);
  static Tween Fill(Image& image, float amount, float duration);
  static Tween AnchorMove(RectTransform& rect, glm::vec2 anchoredPosition, float duration);
  /// Moves the pivot to a canvas point (for flights towards another element's position).
  static Tween MoveTo(RectTransform& rect, glm::vec2 canvasPoint, float duration);
};

}  // namespace eng::ui
