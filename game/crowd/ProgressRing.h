#pragma once
// ProgressRing: a progress ring drawn into a square sprite: a ring between two radii, of which a sector of
// testCircleAngle degrees centred on the top is visible (0 or 360 and beyond show the whole ring). Each ring
// keeps one pixel buffer and redraws it in place when it is next drawn; every frame it turns to face away from
// the game camera.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace eng::render {
class SpriteRenderer;
}

namespace GGame {

class ProgressRing : public eng::Behaviour {
public:
  glm::vec4 emptyColor{0, 0, 0, 0};
  glm::vec4 testCircleColor{1, 0, 0, 0.5f};
  int testMinRadius = 80;      ///< pixels
  int testMaxRadius = 100;     ///< pixels
  float testCircleAngle = 90;  ///< visible sector, degrees
  eng::Ref<eng::render::SpriteRenderer> spriteRender;

  /// Shows the ring with the current fields; its pixels are brought up to date when they are next read.
  void CreatCir();
  /// Draws a ring into `into` when it is a procedural sprite of the right size, else into a new one; returns it.
  eng::ui::SpritePtr CreateSprite(int minRadius, int maxRadius, float halfAngle, glm::vec4 circleColor,
                                  eng::ui::SpritePtr into = nullptr) const;
  /// Whether pixel (i, j) of a ring of those radii and half angle takes the ring colour.
  static bool InRing(int i, int j, int minRadius, int maxRadius, float halfAngle);

  void Awake() override;
  void Update() override;

private:
  /// What a ring shows: radii, colours and the half angle of its visible sector.
  struct Look {
    int minRadius, maxRadius;
    glm::vec4 ring, empty;
    float halfAngle;
  };
  /// Brings pixels that show `shown` (nothing yet when empty) to `want`. When only the sector differs, only the
  /// pixels whose side of it changed are repainted: the ring shrinks a little every frame while people dress.
  static void Repaint(std::vector<uint8_t>& pixels, std::optional<Look>& shown, const Look& want);
  void FaceAwayFromCamera();

  /// Where the ring was, what it looked at and the rotation that gave, when it last turned.
  struct Facing {
    glm::vec3 position, target;
    glm::quat rotation;
    bool operator==(const Facing&) const = default;
  };
  std::optional<Facing> facing_;

  eng::ui::SpritePtr sprite_;
  /// What sprite_'s pixels show; shared with the sprite's waiting paint, which updates it when it runs.
  std::shared_ptr<std::optional<Look>> shown_;
};

}  // namespace GGame
