/*
 * Writes tiny RGBA frames with WritePng and reads the result back through stb_image, so the row
 * flip is checked by an independent decoder. Refused writes are checked through the error text,
 * which has to name the frame size or the path.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/render/Png.h"

namespace eng::render {
namespace {

TEST(Png, WritesTheTopRowFirst) {
  // 2 x 2, rows bottom-up: bottom row red, top row blue.
  const std::vector<uint8_t> pixels{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const std::string path = ::testing::TempDir() + "/frame.png";
  std::string error;
  ASSERT_TRUE(WritePng(path, 2, 2, pixels, error)) << error;
  int w = 0, h = 0, n = 0;
  unsigned char* back = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 2);
  // Four bytes per pixel: index 2 is the blue channel of the first pixel, and index 8 the red
  // channel of the first pixel in row two.
  EXPECT_EQ(back[2], 255) << "first row in the file is the top (blue) row";
  EXPECT_EQ(back[8], 255) << "last row is the bottom (red) row";
  stbi_image_free(back);
}

TEST(Png, RefusesMismatchedFramesAndUnwritablePaths) {
  std::string error;
  // A 3 x 3 frame needs 36 bytes, so 4 bytes must be refused.
  EXPECT_FALSE(WritePng(::testing::TempDir() + "/x.png", 3, 3, std::vector<uint8_t>(4), error));
  EXPECT_NE(error.find("3x3"), std::string::npos);
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 1, 1, std::vector<uint8_t>(4), error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace eng::render
