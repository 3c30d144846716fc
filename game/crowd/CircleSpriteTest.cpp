/*
 * Paints a ring, or a sector of one, into a sprite pixel by pixel. CreatCir passes its settings to
 * CreateSprite, which takes each pixel's angle from a table shared by all rings of the same radii
 * and picks the ring or the empty colour. The tables stay for the life of the process, so a redraw
 * costs only comparisons.
 */
#include "game/crowd/CircleSpriteTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GamePlay.h"

namespace GGame {

namespace {
// Clamped first, so a channel of 1.2 becomes 255 instead of wrapping around.
glm::u8vec4 ToBytes(glm::vec4 c) {
  const glm::vec4 clamped = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
  return glm::u8vec4(glm::round(clamped * 255.0f));
}

// Real angles run from 0 to 180, so a negative value cannot be mistaken for one.
constexpr double kOutsideRing = -1.0;

// Unsigned angle to the up vector (0, 1) in degrees, or kOutsideRing for a pixel outside the two radii.
double PixelAngle(int i, int j, int minRadius, int maxRadius) {
  // The centre is pixel (maxRadius, maxRadius). With radii 3 and 5, pixel (5, 9) lies 4 above it,
  // inside the ring at angle 0, and pixel (9, 5) is at 90.
  const double c = maxRadius;
  const double x = i - c, y = j - c;
  const double d2 = x * x + y * y;
  if (d2 < double(minRadius) * minRadius || d2 > double(maxRadius) * maxRadius) return kOutsideRing;
  const double length = std::sqrt(d2);
  // The centre has no direction and would divide by zero, so it gets 0. The clamp keeps rounding
  // errors inside the range acos accepts.
  return length < 1e-15 ? 0.0 : std::acos(std::clamp(y / length, -1.0, 1.0)) * (180.0 / M_PI);
}

bool InSector(double angle, float halfAngle) {
  if (angle == kOutsideRing) return false;
  // A half angle of 0 or less draws the whole ring, not an empty one.
  if (halfAngle <= 0 || halfAngle >= 360) return true;
  return angle < halfAngle || angle > 360.0 - halfAngle;
}

// Every ring of a size redraws the same pixels dozens of times while its sector shrinks, so each pixel's angle is
// worked out once per pair of radii (rings share their radii) and each redraw only compares.
const std::vector<double>& PixelAngles(int minRadius, int maxRadius) {
  // Returned references stay valid when other radii are added, because a map does not move its
  // entries.
  static std::map<std::pair<int, int>, std::vector<double>> cache;
  auto [it, fresh] = cache.try_emplace({minRadius, maxRadius});
  if (fresh) {
    const int size = 2 * maxRadius;
    it->second.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i)
        it->second[static_cast<size_t>(j) * static_cast<size_t>(size) + static_cast<size_t>(i)] =
            PixelAngle(i, j, minRadius, maxRadius);
  }
  return it->second;
}
}  // namespace

void CircleSpriteTest::Awake() {
  spriteRender = gameObject().GetComponent<eng::render::SpriteRenderer>();
  if (!spriteRender) spriteRender = gameObject().AddComponent<eng::render::SpriteRenderer>();
}

void CircleSpriteTest::Update() {
  const GamePlay* controller = GamePlay::Instance();
  const eng::Transform* camera = controller ? controller->GameCamera.Get() : nullptr;
  if (camera) transform().LookAt(-camera->position());
}

void CircleSpriteTest::CreatCir() {
  // The setting is the full opening: 90 paints 45 degrees to each side of up.
  sprite_ = CreateSprite(testMinRadius, testMaxRadius, testCircleAngle * 0.5f, testCircleColor, sprite_);
  if (eng::render::SpriteRenderer* r = spriteRender.Get()) r->sprite = sprite_;
}

bool CircleSpriteTest::InRing(int i, int j, int minRadius, int maxRadius, float halfAngle) {
  return InSector(PixelAngle(i, j, minRadius, maxRadius), halfAngle);
}

eng::ui::SpritePtr CircleSpriteTest::CreateSprite(int minRadius, int maxRadius, float halfAngle, glm::vec4 circleColor,
                                                  eng::ui::SpritePtr into) const {
  const int size = 2 * maxRadius;
  // The old sprite is painted over when its size fits; otherwise a new one is returned, so callers
  // must keep the result.
  if (!into || into->pixelWidth() != size || into->pixelHeight() != size)
    into = eng::ui::Sprite::CreateProcedural("ring", size, size);
  if (size <= 0) return into;
  const glm::u8vec4 ring = ToBytes(circleColor), empty = ToBytes(emptyColor);
  const std::vector<double>& angles = PixelAngles(minRadius, maxRadius);
  std::vector<uint8_t>& pixels = into->editPixels();
  // Both arrays run row by row, so pixel p starts at byte 4 * p.
  for (size_t p = 0; p < angles.size(); ++p) {
    const glm::u8vec4 colour = InSector(angles[p], halfAngle) ? ring : empty;
    for (int c = 0; c < 4; ++c) pixels[p * 4 + static_cast<size_t>(c)] = colour[c];
  }
  into->MarkDirty();
  return into;
}

}  // namespace GGame
