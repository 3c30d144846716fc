/*
 * Draws sprites by name through MakeSprite() and samples single pixels to check their shape,
 * without comparing whole images. Positions are given as fractions of width and height, so the
 * checks do not depend on the resolution the art is drawn at. Alpha tells covered from clear
 * areas, and the red channel tells the white body of a car from its dark tyres.
 */
#include <gtest/gtest.h>

#include "ui/SpriteArt.h"

namespace GGame {
namespace {

// Pixels are stored row by row with four bytes each, alpha last. A fraction of 0.5 in a row of 200
// pixels gives column 100; the min() keeps 1.0 on the last pixel instead of one past it. Row 0 is
// the bottom, so a v near 1 is the top.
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
  // A disc centred in 400 x 160 would cover only 0.3 to 0.7 of the middle row. Sampling at 0.1
  // therefore tells a pill from a disc.
  for (const Case& c : {Case{{200, 200}, 0.5f}, Case{{400, 160}, 0.1f}}) {
    const auto sprite = MakeSprite("button_round", c.size);
    ASSERT_TRUE(sprite && sprite->hasPixels());
    EXPECT_EQ(AlphaAt(*sprite, 0.01f, 0.01f), 0) << "corners stay clear at " << c.size.x;
    EXPECT_EQ(AlphaAt(*sprite, 0.5f, 0.5f), 255);
    EXPECT_EQ(AlphaAt(*sprite, c.endU, 0.5f), 255) << "covers towards the ends at " << c.size.x;
  }
}

TEST(SpriteArt, AStretchedElementIsDrawnSharpAndKeepsItsOwnSize) {
  // A size of zero stands for an element stretched by its anchors. The art still needs a real
  // pixel buffer, while the reported size must stay zero.
  const auto sprite = MakeSprite("button_round", glm::vec2(0.0f));
  ASSERT_TRUE(sprite && sprite->hasPixels());
  EXPECT_GE(sprite->pixelWidth(), 64) << "a handful of pixels blurs into a smudge when stretched";
  EXPECT_EQ(AlphaAt(*sprite, 0.5f, 0.5f), 255);
  EXPECT_EQ(sprite->size, glm::vec2(0.0f)) << "its size still comes from its anchors";
}

// Every picture the shop's catalogues and the need labels name is drawn, never left a blank square.
TEST(SpriteArt, ShopPicturesAndNeedIconsAreDrawnWithClearCorners) {
  const char* names[] = {"car_roadster", "car_pickup",     "car_buggy",   "car_jeep", "car_limo",      "car_racer",
                         "car_taxi",     "car_van",        "car_unknown", "paint",    "wheel_classic", "rail_wood",
                         "stick_gold",   "icon_recruiter", "icon_guard",  "house_ad", "boat",          "arrow_90"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const auto sprite = MakeSprite(name, {240, 160});
    ASSERT_TRUE(sprite && sprite->hasPixels()) << "a plain named sprite draws as a flat rectangle";
    EXPECT_EQ(AlphaAt(*sprite, 0.01f, 0.99f), 0) << "the top-left corner stays clear";
    int covered = 0;
    // Samples a 10 x 10 grid. At least 9 of the 100 points must be covered, which rules out an
    // empty picture, and at least one must be clear, which rules out a filled rectangle.
    for (float u = 0.05f; u < 1.0f; u += 0.1f)
      for (float v = 0.05f; v < 1.0f; v += 0.1f) covered += AlphaAt(*sprite, u, v) > 128;
    EXPECT_GT(covered, 8) << "something is drawn";
    EXPECT_LT(covered, 100);
  }
}

TEST(SpriteArt, ACarsBodyIsWhiteSoTheImageColourPaintsItAndItsWheelsStayDark) {
  const auto car = MakeSprite("car_van", {300, 150});
  ASSERT_TRUE(car && car->hasPixels());
  // Reads the first byte of the pixel, its red channel. There is no clamping here, so both
  // fractions must stay below 1.
  const auto pixel = [&](float u, float v) {
    const int x = static_cast<int>(u * static_cast<float>(car->pixelWidth()));
    const int y = static_cast<int>(v * static_cast<float>(car->pixelHeight()));
    return car->pixels()[static_cast<size_t>((y * car->pixelWidth() + x) * 4)];
  };
  // A 2:1 sprite spans x -2..2 and y -1..1 in the art's unit space.
  const auto at = [&](float x, float y) { return pixel((x + 2.0f) / 4.0f, (y + 1.0f) / 2.0f); };
  EXPECT_EQ(at(0.0f, -0.1f), 255) << "the body";
  EXPECT_LT(at(0.9f * 0.62f, -0.43f), 64) << "a tyre below the rear axle";
}

}  // namespace
}  // namespace GGame
