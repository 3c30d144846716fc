#pragma once
// ParticleBurst: short effects (cash spray, confetti, blood on a shot) as small tumbling pieces under gravity.
// Emit adds pieces at a world point; each lives a second or so and is then gone. Nothing draws headless, but
// the pieces still age so a burst never accumulates.
#include <glm/glm.hpp>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/Drawable.h"

namespace eng::render {

enum class EffectKind { Cash, Confetti, Blood };

class ParticleBurst final : public Drawable {
public:
  struct Piece {
    Shape shape;
    glm::vec3 position, velocity, spinAxis, size;
    glm::vec4 color;
    float age, life, spin, fall;  ///< fall: fraction of gravity it feels (confetti floats)
  };

  float gravity = 9.0f;           ///< world units per second squared
  std::optional<glm::vec4> tint;  ///< when set, every piece draws in this colour instead of its kind's
  /// Adds `count` pieces of a kind at a world position, flying out and up.
  void Emit(EffectKind kind, int count, glm::vec3 origin);
  const std::vector<Piece>& pieces() const { return pieces_; }

  void Update() override;
  void Submit(RenderList& out, const SubmitContext& context) const override;

private:
  std::vector<Piece> pieces_;
  std::minstd_rand random_{7u};  // its own generator: effects never shift the game's seeded sequence
};

}  // namespace eng::render
