#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

// An amount of 1.3 is stored as 1, and -0.2 as 0.
void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  // Without a sprite the rect keeps its size.
  if (sprite) rectTransform().SetSizeWithCurrentAnchors(sprite->size);
}

}  // namespace eng::ui
