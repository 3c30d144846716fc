/*
 * Builds the mesh of each basic shape and checks it triangle by triangle: unit normals, winding
 * that agrees with them, faces pointing the right way and a size that fits the unit cube. One
 * parameterised test serves all shapes, with solid ones measured against the origin and flat ones
 * against a given direction. Bounds and the summed area are gathered in the loop and judged after
 * it.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace eng::render {
namespace {

struct ShapeCase {
  Shape shape;
  bool solid;        // closed around the origin: faces point away from it and the surface adds up to nothing
  glm::vec3 facing;  // flat shapes: the one direction every face points
};

class ShapeMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeMesh, FitsTheUnitCubeWithOutwardFlatFaces) {
  const ShapeCase c = GetParam();
  const MeshData mesh = BuildMesh(c.shape);
  ASSERT_FALSE(mesh.indices.empty()) << ShapeName(c.shape);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both.
  glm::vec3 lo(1e9f), hi(-1e9f), areaSum(0.0f);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // at() throws on an index past the vertices, so a bad index fails the test instead of reading
    // stray memory.
    const Vertex& a = mesh.vertices.at(mesh.indices[i]);
    const Vertex& b = mesh.vertices.at(mesh.indices[i + 1]);
    const Vertex& v = mesh.vertices.at(mesh.indices[i + 2]);
    // Its length is twice the triangle's area and its direction follows the vertex order. A
    // positive dot product with the stored normal means that the two agree; zero, from a triangle
    // without area, fails as well.
    const glm::vec3 cross = glm::cross(b.position - a.position, v.position - a.position);
    EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(cross, a.normal), 0.0f) << "winding disagrees with the normal in " << ShapeName(c.shape);
    const glm::vec3 centroid = (a.position + b.position + v.position) / 3.0f;
    if (c.solid) {
      // The solids surround the origin, so an outward normal points the same way as the line from
      // the origin to the triangle's centre.
      EXPECT_GT(glm::dot(a.normal, centroid), 0.0f) << ShapeName(c.shape);
    } else {
      EXPECT_NEAR(glm::dot(a.normal, c.facing), 1.0f, 1e-4f) << ShapeName(c.shape);
    }
    // Over a closed surface these vectors cancel out. A missing or doubled triangle leaves its own
    // vector behind, which the check after the loop catches.
    areaSum += cross;
    for (const Vertex* p : {&a, &b, &v}) {
      lo = glm::min(lo, p->position);
      hi = glm::max(hi, p->position);
    }
  }
  EXPECT_GE(lo.x, -0.5f - 1e-5f);
  EXPECT_LE(hi.x, 0.5f + 1e-5f);
  EXPECT_GE(lo.y, -0.5f - 1e-5f);
  EXPECT_LE(hi.y, 0.5f + 1e-5f);
  // Round shapes are built from flat pieces and may miss the full width slightly: 0.98 is about
  // the least that passes. Height has no such check, since a Plane has none.
  EXPECT_NEAR(hi.x - lo.x, 1.0f, 0.02f) << "the shape spans the unit width";
  if (c.solid) {
    EXPECT_NEAR(glm::length(areaSum), 0.0f, 1e-3f) << "a closed surface has no net area";
  }
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ShapeMesh,
                         ::testing::Values(ShapeCase{Shape::Box, true, {}}, ShapeCase{Shape::Cylinder, true, {}},
                                           ShapeCase{Shape::Sphere, true, {}}, ShapeCase{Shape::Cone, true, {}},
                                           ShapeCase{Shape::Capsule, true, {}}, ShapeCase{Shape::RoundedSlab, true, {}},
                                           ShapeCase{Shape::Plane, false, {0, 1, 0}},
                                           ShapeCase{Shape::Disc, false, {0, 1, 0}},
                                           ShapeCase{Shape::Quad, false, {0, 0, -1}}),
                         [](const auto& info) { return std::string(ShapeName(info.param.shape)); });

}  // namespace
}  // namespace eng::render
