#pragma once
// Sprite: a picture UI images and world sprites refer to. Named sprites come from the theme; procedural ones
// (progress rings) carry their own RGBA8 pixels, and bump `version` after drawing so the renderer re-uploads
// their one texture. Their drawing may wait until somebody reads the pixels: a sprite nobody shows (a headless
// run) is then never drawn, and its buffer never even allocated.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng::ui {

class Sprite {
public:
  Sprite(std::string name, glm::vec2 size) : name(std::move(name)), size(size) {}
  /// A procedural sprite of width x height transparent pixels.
  static std::shared_ptr<Sprite> CreateProcedural(std::string name, int width, int height);

  std::string name;
  glm::vec2 size;  ///< natural size in canvas units

  bool hasPixels() const { return width_ > 0 && height_ > 0; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  /// RGBA8, rows bottom-up, width * height * 4 bytes.
  const std::vector<uint8_t>& pixels() const { return Current(); }
  /// Writable pixels; call MarkDirty after changing them.
  std::vector<uint8_t>& editPixels() { return Current(); }
  /// Hands the drawing to `paint`, run on the pixels the next time they are read. It replaces a paint still
  /// waiting, so it must draw from whatever the pixels hold. Bumps the version.
  void PaintLater(std::function<void(std::vector<uint8_t>&)> paint);
  void SetPixel(int x, int y, glm::u8vec4 rgba);
  void MarkDirty() { ++version_; }
  /// Changes whenever the pixels change; the renderer compares it with what it uploaded.
  uint64_t version() const { return version_; }

private:
  /// The pixels with every waiting paint applied.
  std::vector<uint8_t>& Current() const;

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  mutable std::function<void(std::vector<uint8_t>&)> waiting_;
  uint64_t version_ = 1;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng::ui
