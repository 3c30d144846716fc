/*
 * Builds small scenes, lets the renderer collect them for a 540 by 960 view and checks the
 * resulting render list instead of any pixels. Visible objects end up as instances in one bucket
 * per shape, split into opaque and blended, while shadows gather in one shared vertex list. The
 * tests read those buckets after Collect and cover grouping, visibility, transforms and culling.
 * The last test skips the scene and fills a list by hand to check the sorting.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

class CollectTest : public test::EngineTest {
protected:
  Renderer& renderer = engine.Module<Renderer>();  // never initialised: collection needs no GL
  // Counts opaque instances only; a glass box is in the blended list and does not show up here.
  size_t Instances(Shape s) { return renderer.list().opaque[static_cast<size_t>(s)].size(); }
};

TEST_F(CollectTest, ACrowdSharesOneBucketPerShape) {
  for (int i = 0; i < 150; ++i) {
    auto* f = Make(fmt::format("p{}", i))->AddComponent<Figure>();
    // Looks alternate and the variant differs for each figure, so grouping by look or variant
    // instead of by shape would push the bucket count over the limit.
    f->look = i % 2 ? FigureLook::Contestant : FigureLook::Newcomer;
    f->variant = i;
  }
  renderer.Collect({540, 960});
  size_t buckets = 0, total = 0;
  for (const auto& bucket : renderer.list().opaque) {
    buckets += !bucket.empty();
    total += bucket.size();
  }
  EXPECT_LE(buckets, static_cast<size_t>(Shape::Count));
  EXPECT_GE(total, 150u * 6u) << "head, body, two arms, two legs each";
  // A shadow is one quad of two triangles, so 6 vertices. 150 figures give 900, which means one
  // shadow per figure and not one per body part.
  EXPECT_EQ(renderer.list().shadows.vertices.size(), 150u * 6u);
}

TEST_F(CollectTest, InactiveAndDisabledThingsAreLeftOutAndGlassBlends) {
  Transform* house = &Make("house")->transform();
  MakeBox(house, glm::vec3(1), palette::kWood);
  MakeShape(house, {.shape = Shape::Box, .color = palette::kGlass});
  MeshRenderer* hidden = MakeBox(nullptr, glm::vec3(1), palette::kPink);
  // Two separate switches are tested: this one turns off the whole object, the one below just the
  // renderer component.
  hidden->gameObject().SetActive(false);
  MeshRenderer* off = MakeShape(nullptr, {.shape = Shape::Cone});
  off->setEnabled(false);
  renderer.Collect({540, 960});
  EXPECT_EQ(Instances(Shape::Box), 1u);
  EXPECT_EQ(Instances(Shape::Cone), 0u);
  EXPECT_EQ(renderer.list().blended[static_cast<size_t>(Shape::Box)].size(), 1u);
  // Both boxes are children of the house, so switching off the parent must hide them. The count of
  // 0 also shows that Collect starts from an empty list; if it appended, the wooden box from the
  // first call would remain.
  house->gameObject().SetActive(false);
  renderer.Collect({540, 960});
  EXPECT_EQ(Instances(Shape::Box), 0u);
}

// With scale 0.5 the offset of 2 lifts the centre by 1, and the height of 4 becomes 2, which is
// the length of the matrix's second column.
TEST_F(CollectTest, MeshSizeAndOffsetComposeWithTheTransform) {
  MeshRenderer* m =
      MakeShape(nullptr, {.shape = Shape::Cylinder, .size = {2, 4, 2}, .position = {2, 0, 0}, .castShadow = true});
  m->offset = {0, 2, 0};
  m->transform().setLocalScale(glm::vec3(0.5f));
  renderer.Collect({540, 960});
  const glm::mat4& model = renderer.list().opaque[static_cast<size_t>(Shape::Cylinder)].at(0).model;
  EXPECT_NEAR(model[3].y, 1.0f, 1e-5f) << "offset is in local units, scaled";
  EXPECT_NEAR(glm::length(glm::vec3(model[1])), 2.0f, 1e-5f);
  EXPECT_FALSE(renderer.list().shadows.vertices.empty());
}

TEST_F(CollectTest, WhatTheCameraCannotSeeIsLeftOut) {
  // Without a camera the view looks at the origin from above and behind (0, 14, -14).
  MakeBox(nullptr, glm::vec3(1), palette::kPink)->castShadow = true;                              // in view
  MakeShape(nullptr, {.shape = Shape::Box, .position = {0, 14, -30}, .castShadow = true});        // behind the eye
  MakeShape(nullptr, {.shape = Shape::Box, .position = {200, 0, 0}});                             // far to the side
  // The plane spans -50 to 350 on x and z, so it still covers the origin the camera looks at. A
  // test of the centre alone would drop it.
  MakeShape(nullptr, {.shape = Shape::Plane, .size = {400, 1, 400}, .position = {150, 0, 150}});  // centre out, edge in
  renderer.Collect({540, 960});
  EXPECT_EQ(Instances(Shape::Box), 1u);
  EXPECT_EQ(Instances(Shape::Plane), 1u) << "a large shape is kept while any of it may show";
  EXPECT_EQ(renderer.list().shadows.vertices.size(), 6u) << "only the visible box's shadow";
}

// Both pairs are added in the wrong order, so the sort has to swap them. From the eye at (0, 5,
// -5) the boxes are about 8.6 and 25.5 away. Drawing near things first and the ground last lets
// the depth test discard covered pixels before they are shaded.
TEST(RenderListOrder, NearestShapesFirstAndTheGroundLastFromItsTopLayer) {
  RenderList list;
  const auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
  list.AddMesh(Shape::Box, at({0, 0, 20}), glm::vec4(1));
  list.AddMesh(Shape::Box, at({0, 0, 2}), glm::vec4(1));
  list.AddMesh(Shape::Plane, at({0, -0.3f, 0}), glm::vec4(1));  // sea under the island
  list.AddMesh(Shape::Plane, at({0, 0.01f, 0}), glm::vec4(1));  // grass on top
  list.SortOpaque({0, 5, -5});
  EXPECT_FLOAT_EQ(list.opaque[static_cast<size_t>(Shape::Box)][0].model[3].z, 2.0f);
  EXPECT_FLOAT_EQ(list.opaque[static_cast<size_t>(Shape::Plane)][0].model[3].y, 0.01f);
  EXPECT_EQ(RenderList::kOpaqueOrder.back(), Shape::Plane);
}

}  // namespace
}  // namespace eng::render
