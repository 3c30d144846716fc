/*
 * Checks the triangles that the UI pass makes from images. Radial fills are measured directly by
 * area and by the side of the rect they cover. The overlay tests build images on a canvas, turn
 * the current draw lists into textured batches and inspect positions, texture coordinates, colours
 * and batch order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiPass.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"

namespace eng::render {
namespace {

// Sums the triangles of a plain triangle list. The absolute value makes winding irrelevant, and
// overlapping triangles would count twice. Writing the bound as i + 2 < size avoids unsigned
// wrap-around on an empty list.
float Area(const std::vector<TexturedVertex>& v) {
  float area = 0;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a(v[i].position), b(v[i + 1].position), c(v[i + 2].position);
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

// The mean of the vertices, not the true centre of area: shared corners count once per triangle.
// That is enough to tell which quadrant a fill lies in. The list must not be empty, since the sum
// is divided by its size.
glm::vec2 Centroid(const std::vector<TexturedVertex>& v) {
  glm::vec2 sum(0.0f);
  for (const TexturedVertex& t : v) sum += glm::vec2(t.position);
  return sum / static_cast<float>(v.size());
}

TEST(RadialFill, CoversItsFractionOfTheRectStartingAtTheOrigin) {
  const glm::vec2 min{0, 0}, max{100, 100};
  EXPECT_TRUE(RadialFill(min, max, 0.0f, 0, true, glm::vec4(1)).empty());
  // From an edge's middle, each eighth of a turn reaches the next corner or edge middle: an eighth of the area.
  for (float f : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f})
    EXPECT_NEAR(Area(RadialFill(min, max, f, 0, true, glm::vec4(1))), f * 10000, 1.0f) << f;
  // Half of 200 x 100 is 10000, the same number as a full 100 x 100 rect.
  EXPECT_NEAR(Area(RadialFill({0, 0}, {200, 100}, 0.5f, 3, false, glm::vec4(1))), 10000, 1.0f) << "wide rects too";
  EXPECT_NEAR(Area(RadialFill(min, max, 7.0f, 0, true, glm::vec4(1))), 10000, 100) << "clamped to a full turn";
  // A quarter from the bottom: clockwise sweeps to the left, anticlockwise to the right; from the top, the reverse.
  struct Case {
    int origin;
    bool clockwise;
    glm::vec2 quadrant;
  };
  for (const Case& c :
       {Case{0, true, {-1, -1}}, Case{0, false, {1, -1}}, Case{2, true, {1, 1}}, Case{1, true, {1, -1}}}) {
    // Taken relative to the rect's centre at (50, 50), so the signs of d name the quadrant. Origin
    // 1 is the right edge: clockwise from there leads down, into the lower right, {1, -1}.
    const glm::vec2 d = Centroid(RadialFill(min, max, 0.25f, c.origin, c.clockwise, glm::vec4(1))) - glm::vec2(50);
    EXPECT_GT(d.x * c.quadrant.x, 0) << c.origin << c.clockwise;
    EXPECT_GT(d.y * c.quadrant.y, 0) << c.origin << c.clockwise;
  }
}

class UiOverlayTest : public ui::test::UiTest {
protected:
  // Rebuilds the draw lists on each call, so changes made to an image between two calls show up in
  // the second.
  std::vector<TriangleBatch> Overlay(float scale = 1.0f) {
    std::vector<TriangleBatch> out;
    BuildUiOverlay(ui::BuildDrawLists(), nullptr, scale, out);
    return out;
  }
};

TEST_F(UiOverlayTest, HorizontalFillCropsTheRectAndItsTexture) {
  ui::Image* bar = MakeImage("bar", canvasObject, {100, 200}, {400, 50});
  bar->type = ui::Image::Type::Filled;
  bar->fillMethod = ui::Image::FillMethod::Horizontal;
  bar->setFillAmount(0.25f);
  auto out = Overlay(0.5f);
  ASSERT_EQ(out.size(), 1u);
  float maxX = 0, maxU = 0;
  for (const TexturedVertex& v : out[0].vertices) {
    maxX = std::max(maxX, v.position.x);
    maxU = std::max(maxU, v.uv.x);
  }
  const float ppu = ui::BuildDrawLists()[0].pixelsPerUnit * 0.5f;
  // The bar starts at 100 and is 400 wide; a quarter of that is 100, so its right end is at 200
  // canvas units before scaling.
  EXPECT_NEAR(maxX, (100 + 100) * ppu, 0.01f);
  // The texture is cut at the same fraction as the rect, not squeezed into the shorter bar.
  EXPECT_NEAR(maxU, 0.25f, 1e-5f);
  bar->fillOrigin = 1;  // from the right
  // Kept in a variable so that the batches outlive the loop over their vertices.
  const auto fromRight = Overlay(0.5f);
  for (const TexturedVertex& v : fromRight[0].vertices) EXPECT_GE(v.position.x, (100 + 300) * ppu - 0.01f);
}

TEST_F(UiOverlayTest, GroupAlphaReachesTheVerticesAndSpritesGetTheirOwnBatch) {
  ui::Image* plain = MakeImage("plain", canvasObject, {0, 0}, {10, 10});
  plain->color = {1, 0, 0, 1};
  canvasObject->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  ui::Image* ring = MakeImage("ring", canvasObject, {20, 0}, {10, 10});
  ring->sprite = ui::Sprite::CreateProcedural("ring", 8, 8);
  const auto out = Overlay();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].texture.kind, TextureKind::White);
  // The image's own alpha of 1 times the group's 0.5.
  EXPECT_FLOAT_EQ(out[0].vertices[0].color.a, 0.5f);
  EXPECT_EQ(out[1].texture.kind, TextureKind::Sprite);
  EXPECT_EQ(out[1].texture.sprite, ring->sprite);
}

}  // namespace
}  // namespace eng::render
