#pragma once
// Sprite: a picture UI images and world sprites refer to. Named sprites come from the theme; procedural ones
// (progress rings) carry their own RGBA8 pixels, and bump `version` after drawing so the renderer re-uploads
// their one texture.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng::ui {

class Sprite {
public:
  Sprite(std::string name, glm::vec2 size) : name(std::move(name)), size(size) {}
  /// A procedural sprite with a cleared (transparent) pixel buffer of width x height.
  static std::shared_ptr<Sprite> CreateProcedural(std::string name, int width, int height);

  std::string name;
  glm::vec2 size;  ///< natural size in canvas units

  bool hasPixels() const { return !pixels_.empty(); }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  /// RGBA8, rows bottom-up, width * height * 4 bytes.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Writable pixels; call MarkDirty after changing them.
  std::vector<uint8_t>& editPixels() { return pixels_; }
  void SetPixel(int x, int y, glm::u8vec4 rgba);
  void MarkDirty() { ++version_; }
  /// Changes whenever the pixels change; the renderer compares it with what it uploaded.
  uint64_t version() const { return version_; }

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng::ui
