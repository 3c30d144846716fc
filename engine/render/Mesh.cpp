#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng::render {
namespace {

// Side counts and rings stay low: the software rasteriser shades every vertex of every figure on the
// drawing thread, and at phone resolution a head is a dozen pixels wide.
constexpr int kCylinderSides = 10;
constexpr int kConeSides = 10;
constexpr int kSphereSides = 8;
constexpr int kSphereBands = 4;
constexpr int kCapsuleSides = 6;
constexpr int kDiscSides = 20;
// Ground planes are a grid so fog, worked out per vertex, stays right across a sea that reaches the horizon.
constexpr int kPlaneCells = 8;

// A ring of the footprint at one height: radius factor scales the footprint polygon.
struct ProfilePoint {
  float radius;
  float y;
};

class MeshBuilder {
public:
  /// Adds a triangle whose front faces `outward` (any vector on the outer side of the face).
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (area < 1e-7f) return;
    n /= area;
    if (glm::dot(n, outward) < 0) {
      std::swap(b, c);
      n = -n;
    }
    const uint32_t base = Size();
    for (glm::vec3 p : {a, b, c}) mesh.vertices.push_back({p, n});
    Indices(base, {0, 1, 2});
  }
  /// A flat convex polygon facing `outward`: one vertex per corner shared by its triangle fan.
  void Polygon(const std::vector<glm::vec3>& corners, glm::vec3 outward) {
    const glm::vec3 n = glm::normalize(outward);
    const uint32_t base = Size();
    for (glm::vec3 p : corners) mesh.vertices.push_back({p, n});
    const bool reversed = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), n) < 0;
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
      reversed ? Indices(base, {0, i + 1, i}) : Indices(base, {0, i, i + 1});
  }
  /// A smooth vertex; returns its index.
  uint32_t Point(glm::vec3 position, glm::vec3 normal) {
    mesh.vertices.push_back({position, glm::normalize(normal)});
    return Size() - 1;
  }
  /// A triangle of existing vertices, turned so it faces `outward`.
  void Join(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward) {
    const glm::vec3 pa = mesh.vertices[a].position;
    const glm::vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (glm::length(n) < 1e-9f) return;
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  uint32_t Size() const { return static_cast<uint32_t>(mesh.vertices.size()); }
  glm::vec3 PositionOf(uint32_t index) const { return mesh.vertices[index].position; }
  MeshData mesh;

private:
  void Indices(uint32_t base, std::initializer_list<uint32_t> offsets) {
    for (uint32_t i : offsets) mesh.indices.push_back(base + i);
  }
};

std::vector<glm::vec2> Circle(int sides, float radius) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < sides; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    points.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
  }
  return points;
}

std::vector<glm::vec2> ChamferedSquare(float half, float cut) {
  return {{half, -half + cut}, {half, half - cut},   {half - cut, half},   {-half + cut, half},
          {-half, half - cut}, {-half, -half + cut}, {-half + cut, -half}, {half - cut, -half}};
}

glm::vec3 At(glm::vec2 footprint, float y) { return {footprint.x, y, footprint.y}; }

// A flat-sided prism of the footprint from `bottom` to `top`, capped at both ends (boxes, slabs).
void Prism(MeshBuilder& b, const std::vector<glm::vec2>& footprint, float bottom, float top) {
  const size_t n = footprint.size();
  std::vector<glm::vec3> lower, upper;
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 p = footprint[i], q = footprint[(i + 1) % n];
    const glm::vec2 mid = (p + q) * 0.5f;
    b.Polygon({At(p, bottom), At(q, bottom), At(q, top), At(p, top)}, glm::vec3(mid.x, 0, mid.y));
    lower.push_back(At(p, bottom));
    upper.push_back(At(p, top));
  }
  b.Polygon(lower, {0, -1, 0});
  b.Polygon(upper, {0, 1, 0});
}

// A round solid swept around the y axis through a profile from bottom to top, with smooth normals: each ring
// shares its vertices between the bands above and below it. Rings of radius 0 are poles (one vertex).
MeshData SmoothRevolution(int sides, float radius, const std::vector<ProfilePoint>& profile) {
  MeshBuilder b;
  const std::vector<glm::vec2> circle = Circle(sides, 1.0f);
  std::vector<std::vector<uint32_t>> rings;
  for (size_t r = 0; r < profile.size(); ++r) {
    // The profile's slope here, from its neighbours, gives the normal in the (radial, up) plane.
    const ProfilePoint before = profile[r == 0 ? 0 : r - 1], after = profile[std::min(r + 1, profile.size() - 1)];
    const glm::vec2 tangent((after.radius - before.radius) * radius, after.y - before.y);
    const ProfilePoint p = profile[r];
    std::vector<uint32_t> ring;
    if (p.radius == 0.0f) {
      ring.push_back(b.Point({0, p.y, 0}, {0, r == 0 ? -1.0f : 1.0f, 0}));
    } else {
      for (glm::vec2 dir : circle)
        ring.push_back(b.Point(At(dir * (p.radius * radius), p.y), At(dir * tangent.y, -tangent.x)));
    }
    rings.push_back(std::move(ring));
  }
  auto vertex = [&](size_t r, int i) { return rings[r][static_cast<size_t>(i) % rings[r].size()]; };
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int i = 0; i < sides; ++i) {
      const uint32_t a = vertex(r, i), c = vertex(r, i + 1), d = vertex(r + 1, i), e = vertex(r + 1, i + 1);
      // Convex around the origin, so the middle of a band's quad points outward.
      const glm::vec3 outward = b.PositionOf(a) + b.PositionOf(c) + b.PositionOf(d) + b.PositionOf(e);
      b.Join(a, c, e, outward);
      b.Join(a, e, d, outward);
    }
  return b.mesh;
}

// A smooth tube with flat caps (wheels, posts).
MeshData Cylinder() {
  MeshData side = SmoothRevolution(kCylinderSides, 0.5f, {{1, -0.5f}, {1, 0.5f}});
  MeshBuilder b;
  b.mesh = std::move(side);
  std::vector<glm::vec3> lower, upper;
  for (glm::vec2 p : Circle(kCylinderSides, 0.5f)) {
    lower.push_back(At(p, -0.5f));
    upper.push_back(At(p, 0.5f));
  }
  b.Polygon(lower, {0, -1, 0});
  b.Polygon(upper, {0, 1, 0});
  return b.mesh;
}

// A faceted cone, tip up: one flat triangle per side and a flat base.
MeshData Cone() {
  MeshBuilder b;
  const std::vector<glm::vec2> base = Circle(kConeSides, 0.5f);
  std::vector<glm::vec3> rim;
  for (size_t i = 0; i < base.size(); ++i) {
    const glm::vec2 p = base[i], q = base[(i + 1) % base.size()];
    b.Triangle(At(p, -0.5f), At(q, -0.5f), {0, 0.5f, 0}, At(p + q, 0.25f));
    rim.push_back(At(p, -0.5f));
  }
  b.Polygon(rim, {0, -1, 0});
  return b.mesh;
}

// Rings of a (possibly stretched) half sphere: latitude from `from` to `to` radians.
void AddDome(std::vector<ProfilePoint>& profile, float centreY, float heightRadius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float radius = std::abs(std::cos(phi)) < 1e-6f ? 0.0f : std::cos(phi);
    profile.push_back({radius, centreY + heightRadius * std::sin(phi)});
  }
}

MeshData Sphere() {
  std::vector<ProfilePoint> profile;
  AddDome(profile, 0.0f, 0.5f, -glm::half_pi<float>(), glm::half_pi<float>(), kSphereBands);
  return SmoothRevolution(kSphereSides, 0.5f, profile);
}

MeshData Capsule() {
  std::vector<ProfilePoint> profile;
  AddDome(profile, -0.25f, 0.25f, -glm::half_pi<float>(), 0.0f, 1);
  AddDome(profile, 0.25f, 0.25f, 0.0f, glm::half_pi<float>(), 1);
  return SmoothRevolution(kCapsuleSides, 0.5f, profile);
}

MeshData Plane() {
  MeshBuilder b;
  constexpr float step = 1.0f / kPlaneCells;
  for (int row = 0; row <= kPlaneCells; ++row)
    for (int column = 0; column <= kPlaneCells; ++column)
      b.Point({-0.5f + step * static_cast<float>(column), 0, -0.5f + step * static_cast<float>(row)}, {0, 1, 0});
  auto index = [](int row, int column) { return static_cast<uint32_t>(row * (kPlaneCells + 1) + column); };
  for (int row = 0; row < kPlaneCells; ++row)
    for (int column = 0; column < kPlaneCells; ++column) {
      b.Join(index(row, column), index(row, column + 1), index(row + 1, column + 1), {0, 1, 0});
      b.Join(index(row, column), index(row + 1, column + 1), index(row + 1, column), {0, 1, 0});
    }
  return b.mesh;
}

std::vector<glm::vec3> Flat(const std::vector<glm::vec2>& footprint) {
  std::vector<glm::vec3> corners;
  for (glm::vec2 p : footprint) corners.push_back(At(p, 0));
  return corners;
}

}  // namespace

MeshData BuildMesh(Shape shape) {
  MeshBuilder b;
  switch (shape) {
    case Shape::Box: Prism(b, {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}}, -0.5f, 0.5f); return b.mesh;
    case Shape::Cylinder: return Cylinder();
    case Shape::Cone: return Cone();
    case Shape::Sphere: return Sphere();
    case Shape::Capsule: return Capsule();
    case Shape::Plane: return Plane();
    case Shape::Quad:
      b.Polygon({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 0, -1});
      return b.mesh;
    case Shape::RoundedSlab: Prism(b, ChamferedSquare(0.5f, 0.12f), -0.5f, 0.5f); return b.mesh;
    case Shape::Disc: b.Polygon(Flat(Circle(kDiscSides, 0.5f)), {0, 1, 0}); return b.mesh;
    case Shape::Count: break;
  }
  return {};
}

std::string_view ShapeName(Shape shape) {
  static constexpr std::string_view kNames[] = {"Box",   "Cylinder", "Sphere",      "Cone", "Capsule",
                                                "Plane", "Quad",     "RoundedSlab", "Disc"};
  const auto i = static_cast<size_t>(shape);
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

void RecalculateNormals(MeshData& mesh) {
  for (Vertex& v : mesh.vertices) v.normal = glm::vec3(0.0f);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vertex& a = mesh.vertices[mesh.indices[i]];
    Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);  // length = twice the area
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (Vertex& v : mesh.vertices) {
    const float length = glm::length(v.normal);
    v.normal = length > 1e-12f ? v.normal / length : glm::vec3(0, 1, 0);
  }
}

MeshBounds ComputeBounds(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  MeshBounds bounds{mesh.vertices.front().position, mesh.vertices.front().position};
  for (const Vertex& v : mesh.vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  return bounds;
}

}  // namespace eng::render
