/*
 * Checks the pixel count, flips the rows and writes the image through stb_image_write, whose
 * implementation is compiled in here as static functions.
 */
#include "engine/render/Png.h"

#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng::render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
  // The sign tests come first because a negative int would turn into a huge size_t; multiplying as
  // size_t keeps large frames from overflowing int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "frame of " + std::to_string(width) + "x" + std::to_string(height) + " does not match its pixels";
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> topDown(rgba.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(&topDown[static_cast<size_t>(y) * row], &rgba[static_cast<size_t>(height - 1 - y) * row], row);
  if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(row))) {
    error = "cannot write PNG " + path;
    return false;
  }
  return true;
}

}  // namespace eng::render
