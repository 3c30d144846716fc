#pragma once
// Procedural low-poly shapes. Every shape is built once at unit size (it fits the cube -0.5..0.5 on each
// axis) and scaled per instance, so equal shapes share one vertex buffer and draw instanced.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace eng::render {

enum class Shape {
  Box,          ///< unit cube
  Cylinder,     ///< axis y, 10 sides, smooth side and flat caps
  Sphere,       ///< 8 sides x 5 bands, smooth
  Cone,         ///< axis y, tip up, 10 flat sides
  Capsule,      ///< axis y, 6 sides, smooth; each rounded end takes a quarter of the height (limbs)
  Plane,        ///< xz square facing +y (ground, table tops), an 8 x 8 grid
  Quad,         ///< xy square facing -z (towards a camera looking along +z)
  RoundedSlab,  ///< box with bevelled vertical edges (buildings, buses, tables)
  Disc,         ///< flat xz circle facing +y (zones, pads)
  Count
};

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  ///< triangles, counter-clockwise seen from outside in a right-handed frame;
                                  ///< round surfaces share vertices (smooth), flat faces have their own (sharp edges)
};

/// Builds the unit-size mesh of a shape.
MeshData BuildMesh(Shape shape);
/// Sets each vertex normal from the triangles that use it (area-weighted), after the positions were moved.
void RecalculateNormals(MeshData& mesh);
/// Smallest and largest vertex position on each axis; both zero for a mesh without vertices.
struct MeshBounds {
  glm::vec3 min{0.0f}, max{0.0f};
};
MeshBounds ComputeBounds(const MeshData& mesh);
std::string_view ShapeName(Shape shape);

}  // namespace eng::render
