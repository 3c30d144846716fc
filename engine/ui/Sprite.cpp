/*
 * Gives procedural sprites their pixels on demand: Current is the single gateway that allocates
 * the buffer and runs a waiting paint before anyone reads or writes.
 */
#include "engine/ui/Sprite.h"

#include <utility>

namespace eng::ui {

std::shared_ptr<Sprite> Sprite::CreateProcedural(std::string name, int width, int height) {
  auto sprite = std::make_shared<Sprite>(std::move(name), glm::vec2(width, height));
  sprite->width_ = width > 0 ? width : 0;
  sprite->height_ = height > 0 ? height : 0;
  return sprite;
}

std::vector<uint8_t>& Sprite::Current() const {
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  // Emptied before the call, so a paint that reads this sprite's pixels does not start itself
  // again.
  if (waiting_) std::exchange(waiting_, nullptr)(pixels_);
  return pixels_;
}

void Sprite::PaintLater(std::function<void(std::vector<uint8_t>&)> paint) {
  waiting_ = std::move(paint);
  MarkDirty();
}

void Sprite::SetPixel(int x, int y, glm::u8vec4 rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
  // Runs a waiting paint first, which would otherwise draw over this pixel later.
  std::vector<uint8_t>& pixels = Current();
  for (int i = 0; i < 4; ++i) pixels[at + i] = rgba[i];
}

}  // namespace eng::ui
