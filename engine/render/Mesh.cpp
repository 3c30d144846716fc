#include "engine/render/Mesh.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace eng::render {
namespace {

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
    if (area < 1e-7f) return;  // collapsed at a pole
    n /= area;
    if (glm::dot(n, outward) < 0) {
      std::swap(b, c);
      n = -n;
    }
    for (glm::vec3 p : {a, b, c}) {
      mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
      mesh.vertices.push_back({p, n});
    }
  }
  /// A flat quad a-b-c-d: four vertices shared by its two triangles (fewer vertices to shade).
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
    glm::vec3 n = glm::cross(c - a, d - b);
    const float area = glm::length(n);
    if (area < 1e-7f) return;
    if (glm::length(b - a) < 1e-6f || glm::length(c - d) < 1e-6f || glm::length(b - c) < 1e-6f ||
        glm::length(d - a) < 1e-6f) {  // a side collapsed at a pole: the quad is a triangle
      Triangle(a, b, c, outward);
      Triangle(a, c, d, outward);
      return;
    }
    n /= area;
    if (glm::dot(n, outward) < 0) {
      std::swap(b, d);
      n = -n;
    }
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, n});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
  }
  MeshData mesh;
};

std::vector<glm::vec2> Circle(int sides, float radius, float phase = 0.0f) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < sides; ++i) {
    const float a = phase + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    points.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
  }
  return points;
}

std::vector<glm::vec2> ChamferedSquare(float half, float cut) {
  return {{half, -half + cut}, {half, half - cut}, {half - cut, half}, {-half + cut, half},
          {-half, half - cut}, {-half, -half + cut}, {-half + cut, -half}, {half - cut, -half}};
}

// Sweeps a footprint polygon (x, z) through a profile of rings from bottom to top. Convex solids around the
// origin, so the centroid of each face points outward.
MeshData Sweep(const std::vector<glm::vec2>& footprint, const std::vector<ProfilePoint>& profile) {
  MeshBuilder b;
  const size_t n = footprint.size();
  auto at = [&](size_t ring, size_t i) {
    const glm::vec2 p = footprint[i % n] * profile[ring].radius;
    return glm::vec3(p.x, profile[ring].y, p.y);
  };
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (size_t i = 0; i < n; ++i) {
      const glm::vec3 a = at(r, i), bb = at(r, i + 1), c = at(r + 1, i + 1), d = at(r + 1, i);
      b.Quad(a, bb, c, d, (a + bb + c + d) * 0.25f);
    }
  return b.mesh;
}

// A flat polygon in the xz plane at y = 0, facing +y.
MeshData FlatPolygon(const std::vector<glm::vec2>& footprint) {
  MeshBuilder b;
  for (size_t i = 0; i < footprint.size(); ++i) {
    const glm::vec2 p = footprint[i], q = footprint[(i + 1) % footprint.size()];
    b.Triangle({0, 0, 0}, {p.x, 0, p.y}, {q.x, 0, q.y}, {0, 1, 0});
  }
  return b.mesh;
}

std::vector<ProfilePoint> Capped(float bottom, float top) { return {{0, bottom}, {1, bottom}, {1, top}, {0, top}}; }

// Rings of a (possibly stretched) half sphere: latitude from `from` to `to` radians.
void AddDome(std::vector<ProfilePoint>& profile, float centreY, float heightRadius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back({std::cos(phi), centreY + heightRadius * std::sin(phi)});
  }
}

}  // namespace

MeshData BuildMesh(Shape shape) {
  const float halfPi = glm::half_pi<float>();
  switch (shape) {
    case Shape::Box:
      return Sweep({{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}}, Capped(-0.5f, 0.5f));
    case Shape::Cylinder:
      return Sweep(Circle(12, 0.5f), Capped(-0.5f, 0.5f));
    case Shape::Cone:
      return Sweep(Circle(12, 0.5f), {{0, -0.5f}, {1, -0.5f}, {0, 0.5f}});
    case Shape::Sphere: {
      std::vector<ProfilePoint> profile;
      AddDome(profile, 0.0f, 0.5f, -halfPi, halfPi, 6);
      return Sweep(Circle(10, 0.5f), profile);
    }
    case Shape::Capsule: {
      std::vector<ProfilePoint> profile;
      AddDome(profile, -0.25f, 0.25f, -halfPi, 0.0f, 2);
      AddDome(profile, 0.25f, 0.25f, 0.0f, halfPi, 2);
      return Sweep(Circle(8, 0.5f), profile);
    }
    case Shape::Plane:
      return FlatPolygon({{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}});
    case Shape::Quad: {
      MeshBuilder b;
      b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
      return b.mesh;
    }
    case Shape::RoundedSlab:
      return Sweep(ChamferedSquare(0.5f, 0.12f), Capped(-0.5f, 0.5f));
    case Shape::Disc:
      return FlatPolygon(Circle(24, 0.5f));
    case Shape::Count:
      break;
  }
  return {};
}

std::string_view ShapeName(Shape shape) {
  static constexpr std::string_view kNames[] = {"Box",  "Cylinder",    "Sphere", "Cone", "Capsule",
                                                "Plane", "Quad", "RoundedSlab", "Disc"};
  const auto i = static_cast<size_t>(shape);
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace eng::render
