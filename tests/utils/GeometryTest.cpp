/*
 * Pins down the geometry helpers with small inputs whose results can be worked out by hand. Each
 * test pairs an ordinary case with a degenerate one where the helper has it, such as an empty
 * range, an empty list or a zero direction. Exact comparison is used where the arithmetic is
 * exact, and a tolerance where sines and cosines leave rounding errors.
 */
#include "framework/utils/Polar.h"
#include "framework/utils/UnityEngineExtension.h"

#include <gtest/gtest.h>

namespace GGame {
namespace {

using U = UnityEngineExtension;

TEST(Remap, ClampsAndHandlesAnEmptySource) {
  struct Case {
    float v, fromMin, fromMax, expected;
  };
  // 5 is halfway through 0 to 10 and gives 150; -3 and 42 are held at the ends, 100 and 200. The
  // source 4 to 4 has no width to divide by and gives the lower target.
  for (const Case c : {Case{5, 0, 10, 150}, Case{-3, 0, 10, 100}, Case{42, 0, 10, 200}, Case{7, 4, 4, 100}})
    EXPECT_FLOAT_EQ(U::Remap(c.v, c.fromMin, c.fromMax, 100, 200), c.expected) << "v = " << c.v;
  // The vector packs source minimum, source maximum, target minimum and target maximum.
  EXPECT_FLOAT_EQ(U::Remap(2.5f, glm::vec4(0, 10, 0, 1)), 0.25f);
  const glm::vec3 mid = U::Remap(1, 0, 2, glm::vec3(0, 0, 0), glm::vec3(2, 4, 6));
  EXPECT_EQ(mid, glm::vec3(1, 2, 3));
}

TEST(Intersects, OverlapAndTouchingEdges) {
  // Filled with nines to show that a failed test resets the output to an empty rectangle.
  Rect area{9, 9, 9, 9};
  EXPECT_FALSE(U::Intersects({0, 0, 2, 2}, {2, 0, 2, 2}, area)) << "sharing only an edge";
  EXPECT_EQ(area, Rect{});
  EXPECT_FALSE(U::Intersects({0, 0, 1, 1}, {5, 5, 1, 1}, area));
  // Rectangles are x, y, width, height: x overlaps from 2 to 4 and y from 1 to 3, hence {2, 1, 2,
  // 2}.
  EXPECT_TRUE(U::Intersects({0, 0, 4, 4}, {2, 1, 4, 2}, area));
  EXPECT_EQ(area, (Rect{2, 1, 2, 2}));
  EXPECT_TRUE(U::Intersects({0, 0, 10, 10}, {3, 3, 1, 1}, area)) << "one inside the other";
  EXPECT_EQ(area, (Rect{3, 3, 1, 1}));
}

TEST(NearestPoint, EarlierWinsTiesAndEmptyGivesNothing) {
  EXPECT_FALSE(U::FindNearestPoint({0, 0, 0}, {}).has_value());
  const std::vector<glm::vec3> points{{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
  // The last two points are both at distance 1; the one listed first is returned.
  EXPECT_EQ(*U::FindNearestPoint({0, 0, 0}, points), glm::vec3(1, 0, 0));
}

// The arguments are point, origin and direction, and the direction need not be of unit length: 6 /
// 4 = 1.5 times (2, 0) is (3, 0). A zero direction gives the origin.
TEST(NearestPointOnLine, ProjectsAndHandlesAZeroDirection) {
  EXPECT_EQ(U::FindNearestPointOnLine({3, 4}, {0, 0}, {2, 0}), glm::vec2(3, 0));
  EXPECT_EQ(U::FindNearestPointOnLine({3, 4}, {1, 1}, {0, 0}), glm::vec2(1, 1));
}

TEST(MoveTowardsDirOnXZ, IgnoresHeightAndZeroOffsets) {
  // The ground offset (3, 4) has length 5, so a move of 5 arrives exactly, at the starting height
  // of 1.
  EXPECT_EQ(U::MoveTowardsDirOnXZ({0, 1, 0}, {3, 50, 4}, 5), glm::vec3(3, 1, 4));
  EXPECT_EQ(U::MoveTowardsDirOnXZ({1, 1, 1}, {1, 9, 1}, 5), glm::vec3(1, 1, 1));
}

TEST(VectorHelpers, RotateTurnsCounterClockwise) {
  const glm::vec2 turned = U::Rotate({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
  EXPECT_EQ(U::XZ({1, 2, 3}), glm::vec2(1, 3));
  EXPECT_EQ(U::UpdateXZ({1, 2, 3}, 7, 8), glm::vec3(7, 2, 8));
  EXPECT_EQ(U::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(Polar, RoundTripsAndCountsStartFromTheYAxis) {
  const Polar p({1, 1}, {1, 3});
  EXPECT_FLOAT_EQ(p.radius, 2);
  EXPECT_FLOAT_EQ(p.angle, 90);
  const glm::vec2 back = p.ToVector2();
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 3, 1e-5);
  // Here the angle is measured from the y axis towards x, so 90 degrees points along +x rather
  // than +y.
  const glm::vec2 start = Polar({0, 0}, 1, 90).ToVector2Start();
  EXPECT_NEAR(start.x, 1, 1e-6);
  EXPECT_NEAR(start.y, 0, 1e-6);
}

}  // namespace
}  // namespace GGame
