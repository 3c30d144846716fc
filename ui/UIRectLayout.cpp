/*
 * On a notched device, lowers the upper offset once, in Awake, if the right anchor is exactly 1: 0
 * becomes -44.
 */
#include "ui/UIRectLayout.h"

#include "engine/ui/RectTransform.h"
#include "framework/utils/DeviceUtil.h"

namespace GGame {

void UIRectLayout::Awake() {
  if (!DeviceUtil::IsIphoneXDevice()) return;
  eng::ui::RectTransform& rect = eng::ui::RectOf(gameObject());
  if (rect.anchorMax.x != 1.0f) return;
  glm::vec2 upper = rect.offsetMax();
  upper.y -= kNotchInset;
  rect.setOffsetMax(upper);
}

}  // namespace GGame
