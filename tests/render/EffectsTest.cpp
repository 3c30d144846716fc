/*
 * Checks the geometry of effects without drawing: ribbons built from a path, guide lines and
 * particle bursts. BuildRibbon is called directly and its vertices are measured. The line and
 * burst components are placed in a test scene and submit into a fresh RenderList, which is then
 * inspected. Particles also need engine time to pass, so their test runs the loop between checks.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

TEST(Ribbon, HasTheWidthAndRunsItsTilesAlongTheLine) {
  const std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
  // Two segments of 6 vertices give 12. The texture coordinate is distance over tile length: 4 / 2
  // = 2 at the bend and (4 + 3) / 2 = 3.5 at the end. The scroll offset is subtracted, so 0.25
  // turns 2 into 1.75.
  const auto v = BuildRibbon(path, 0.5f, {0, 1, 0}, 2.0f, 0.0f, glm::vec4(1));
  ASSERT_EQ(v.size(), 12u);
  EXPECT_NEAR(glm::distance(v[0].position, v[5].position), 0.5f, 1e-4f) << "start edge spans the width";
  for (const TexturedVertex& t : v) EXPECT_FLOAT_EQ(t.position.y, 0.0f) << "a ground path stays flat";
  EXPECT_FLOAT_EQ(v[1].uv.x, 2.0f) << "4 units at 2 per tile";
  EXPECT_FLOAT_EQ(v[7].uv.x, 3.5f) << "tiles keep counting through the bend";
  const auto crawled = BuildRibbon(path, 0.5f, {0, 1, 0}, 2.0f, 0.25f, glm::vec4(1));
  EXPECT_FLOAT_EQ(crawled[1].uv.x, 1.75f);
}

// A single point, a zero width and a zero tile length each give no vertices. A repeated point
// makes a segment of length zero, and normalising its direction would give NaN, hence the check
// for finite positions.
TEST(Ribbon, DegenerateInputDrawsNothingOrSkipsRepeats) {
  EXPECT_TRUE(BuildRibbon({{0, 0, 0}}, 1, {0, 1, 0}, 1, 0, glm::vec4(1)).empty());
  EXPECT_TRUE(BuildRibbon({{0, 0, 0}, {1, 0, 0}}, 0, {0, 1, 0}, 1, 0, glm::vec4(1)).empty());
  EXPECT_TRUE(BuildRibbon({{0, 0, 0}, {1, 0, 0}}, 1, {0, 1, 0}, 0, 0, glm::vec4(1)).empty());
  const auto repeated = BuildRibbon({{0, 0, 0}, {0, 0, 0}, {0, 0, 2}}, 1, {0, 1, 0}, 1, 0, glm::vec4(1));
  for (const TexturedVertex& t : repeated) EXPECT_TRUE(std::isfinite(t.position.x));
}

class GuideLineTest : public test::EngineTest {};

TEST_F(GuideLineTest, AGroundLineDrawsAboveTheGroundAndTheShadows) {
  auto* line = Make("guide")->AddComponent<LineRenderer>();
  line->positions = {{0, 0, 0}, {0, 0, 5}};
  RenderList list;
  // The shadow goes in first to provide the height the line has to clear. Submit must raise the
  // drawn vertices and not the stored points, or the line would climb a little with each frame.
  list.AddShadow({0, 0, 2}, 0.5f);
  line->Submit(list, {{0, 10, -5}, {1, 0, 0}, {0, 1, 0}, 0, nullptr});
  ASSERT_EQ(list.world.size(), 1u);
  const float shadowHeight = list.shadows.vertices.front().position.y;
  for (const TexturedVertex& v : list.world.front().vertices) EXPECT_GT(v.position.y, shadowHeight);
  EXPECT_EQ(line->positions.front().y, 0.0f) << "the points themselves stay where the guide put them";
}

class ParticleTest : public test::EngineTest {};

// Blood becomes spheres and cash becomes boxes, so the counts 12 and 5 tell the kinds apart.
// Pieces start at height 1 and must all be higher after 0.1 seconds; after about 1.6 seconds in
// total none may be left.
TEST_F(ParticleTest, PiecesFlyUpFallAndAreGoneAfterTheirLife) {
  auto* burst = Make("fx")->AddComponent<ParticleBurst>();
  burst->Emit(EffectKind::Blood, 12, {0, 1, 0});
  burst->Emit(EffectKind::Cash, 5, {0, 1, 0});
  ASSERT_EQ(burst->pieces().size(), 17u);
  RenderList list;
  burst->Submit(list, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, nullptr});
  EXPECT_EQ(list.opaque[static_cast<size_t>(Shape::Sphere)].size(), 12u);
  EXPECT_EQ(list.opaque[static_cast<size_t>(Shape::Box)].size(), 5u);
  RunSeconds(0.1);
  for (const auto& p : burst->pieces()) EXPECT_GT(p.position.y, 1.0f);
  RunSeconds(1.5);
  EXPECT_TRUE(burst->pieces().empty());
}

}  // namespace
}  // namespace eng::render
