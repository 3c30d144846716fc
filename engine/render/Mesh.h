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
  Cylinder,     ///< axis y, 12 sides
  Sphere,       ///< 10 x 6 segments
  Cone,         ///< axis y, tip up
  Capsule,      ///< axis y; each rounded end takes a quarter of the height (limbs)
  Plane,        ///< xz square facing +y (ground, table tops)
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
                                  ///< vertices are shared only within a flat face, so every face is flat-shaded
};

/// Builds the unit-size mesh of a shape.
MeshData BuildMesh(Shape shape);
std::string_view ShapeName(Shape shape);

}  // namespace eng::render
