#include "engine/ui/Sprite.h"

namespace eng::ui {

std::shared_ptr<Sprite> Sprite::CreateProcedural(std::string name, int width, int height) {
  auto sprite = std::make_shared<Sprite>(std::move(name), glm::vec2(width, height));
  sprite->width_ = width > 0 ? width : 0;
  sprite->height_ = height > 0 ? height : 0;
  sprite->pixels_.assign(static_cast<size_t>(sprite->width_) * sprite->height_ * 4, 0);
  return sprite;
}

void Sprite::SetPixel(int x, int y, glm::u8vec4 rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
  for (int i = 0; i < 4; ++i) pixels_[at + i] = rgba[i];
}

}  // namespace eng::ui
