/*
 * Spawns, moves and draws short-lived pieces. Emit appends pieces with randomised motion, Update
 * moves and ages them and drops the expired ones, and Submit works out each transform from the
 * piece's age, so drawing changes no state.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Shapes.h"

namespace eng::render {
namespace {

constexpr glm::vec4 kConfettiColors[] = {{0.95f, 0.3f, 0.4f, 1},
                                         {0.3f, 0.7f, 0.95f, 1},
                                         {0.98f, 0.85f, 0.2f, 1},
                                         {0.5f, 0.85f, 0.4f, 1},
                                         {0.8f, 0.45f, 0.9f, 1}};

struct KindLook {
  Shape shape;
  glm::vec3 size;
  float speed, rise, life, fall;
};

KindLook LookOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::Cash: return {Shape::Box, {0.3f, 0.02f, 0.15f}, 2.0f, 5.0f, 1.0f, 1.0f};
    case EffectKind::Confetti: return {Shape::Box, {0.12f, 0.01f, 0.08f}, 3.0f, 6.0f, 2.0f, 0.25f};
    case EffectKind::Blood: return {Shape::Sphere, glm::vec3(0.09f), 2.5f, 2.5f, 0.6f, 1.0f};
  }
  return {Shape::Box, glm::vec3(0.1f), 1, 1, 1, 1};
}

}  // namespace

void ParticleBurst::Emit(EffectKind kind, int count, glm::vec3 origin) {
  const KindLook look = LookOf(kind);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    const glm::vec4 color = kind == EffectKind::Cash ? palette::kCash
                            : kind == EffectKind::Confetti
                                ? kConfettiColors[static_cast<size_t>(i) % std::size(kConfettiColors)]
                                : glm::vec4(0.75f, 0.05f, 0.05f, 1);
    // The upward factor stays within 0.2 to 1, so no piece starts downwards: Cash, with rise 5,
    // leaves at 1 to 5 units per second.
    const glm::vec3 velocity{unit(random_) * look.speed, look.rise * (0.6f + 0.4f * unit(random_)),
                             unit(random_) * look.speed};
    glm::vec3 axis{unit(random_), unit(random_), unit(random_)};
    // A near-zero vector has no usable direction to normalise, so such a piece spins about y.
    axis = glm::length(axis) < 1e-3f ? glm::vec3(0, 1, 0) : glm::normalize(axis);
    // Life varies from half to the full value, 1 to 2 seconds for Confetti; spin reaches 6 radians
    // per second either way.
    pieces_.push_back({look.shape, origin, velocity, axis, look.size, color, 0.0f,
                       look.life * (0.75f + 0.25f * unit(random_)), 6.0f * unit(random_), look.fall});
  }
}

void ParticleBurst::Update() {
  const float dt = Time::deltaTime();
  for (Piece& p : pieces_) {
    p.age += dt;
    p.velocity.y -= gravity * p.fall * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(pieces_, [](const Piece& p) { return p.age >= p.life; });
}

void ParticleBurst::Submit(RenderList& out, const SubmitContext&) const {
  for (const Piece& p : pieces_) {
    // Applied right to left: the piece is scaled, turned about its own centre, then moved into the
    // world.
    const glm::mat4 m =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p.position), p.spin * p.age, p.spinAxis), p.size);
    out.AddMesh(p.shape, m, tint.value_or(p.color), 0.2f);
  }
}

}  // namespace eng::render
