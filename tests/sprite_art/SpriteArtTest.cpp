#include <gtest/gtest.h>

#include "ui/SpriteArt.h"

namespace GGame {
namespace {

uint8_t AlphaAt(const eng::ui::Sprite& sprite, float u, float v) {
  const int x = std::min(sprite.pixelWidth() - 1, static_cast<int>(u * static_cast<float>(sprite.pixelWidth())));
  const int y = std::min(sprite.pixelHeight() - 1, static_cast<int>(v * static_cast<float>(sprite.pixelHeight())));
  return sprite.pixels()[static_cast<size_t>((y * sprite.pixelWidth() + x) * 4 + 3)];
}

TEST(SpriteArt, ARoundButtonIsADiscWhenSquareAndAPillWhenWide) {
  struct Case {
    glm::vec2 size;
    float endU;  // where along the middle row the shape must still cover
  };
  for (const Case& c : {Case{{200, 200}, 0.5f}, Case{{400, 160}, 0.1f}}) {
    const auto sprite = MakeSprite("button_round", c.size);
    ASSERT_TRUE(sprite && sprite->hasPixels());
    EXPECT_EQ(AlphaAt(*sprite, 0.01f, 0.01f), 0) << "corners stay clear at " << c.size.x;
    EXPECT_EQ(AlphaAt(*sprite, 0.5f, 0.5f), 255);
    EXPECT_EQ(AlphaAt(*sprite, c.endU, 0.5f), 255) << "covers towards the ends at " << c.size.x;
  }
}

TEST(SpriteArt, AStretchedElementIsDrawnSharpAndKeepsItsOwnSize) {
  const auto sprite = MakeSprite("button_round", glm::vec2(0.0f));
  ASSERT_TRUE(sprite && sprite->hasPixels());
  EXPECT_GE(sprite->pixelWidth(), 64) << "a handful of pixels blurs into a smudge when stretched";
  EXPECT_EQ(AlphaAt(*sprite, 0.5f, 0.5f), 255);
  EXPECT_EQ(sprite->size, glm::vec2(0.0f)) << "its size still comes from its anchors";
}

}  // namespace
}  // namespace GGame
