#include "game/crowd/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Wired.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace GGame {

namespace {
glm::u8vec4 ToBytes(glm::vec4 c) {
  const glm::vec4 clamped = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
  return glm::u8vec4(glm::round(clamped * 255.0f));
}

constexpr double kOutsideRing = -1.0;

// Unsigned angle to the up vector (0, 1) in degrees, or kOutsideRing for a pixel outside the two radii.
double PixelAngle(int i, int j, int minRadius, int maxRadius) {
  const double c = maxRadius;
  const double x = i - c, y = j - c;
  const double d2 = x * x + y * y;
  if (d2 < double(minRadius) * minRadius || d2 > double(maxRadius) * maxRadius) return kOutsideRing;
  const double length = std::sqrt(d2);
  return length < 1e-15 ? 0.0 : std::acos(std::clamp(y / length, -1.0, 1.0)) * (180.0 / M_PI);
}

bool InSector(double angle, float halfAngle) {
  if (angle == kOutsideRing) return false;
  if (halfAngle <= 0 || halfAngle >= 360) return true;
  return angle < halfAngle || angle > 360.0 - halfAngle;
}

// Ring pixels have angles in [0, 180], so a sector shows exactly the pixels whose angle lies below this bound.
double ShownBelow(float halfAngle) {
  return halfAngle <= 0 || halfAngle > 180 ? std::numeric_limits<double>::infinity() : double(halfAngle);
}

// Every ring of a size redraws the same pixels dozens of times while its sector shrinks, so the ring's pixels and
// their angles are worked out once per pair of radii (rings share their radii), sorted by angle: a redraw between
// two sectors then visits only the pixels between their edges.
struct RingPixels {
  std::vector<double> angle;  // ascending
  std::vector<size_t> index;  // pixel offset of each angle
  /// Positions [first, last) of the pixels shown by one of the two sectors but not by the other.
  std::pair<size_t, size_t> Between(float halfAngleA, float halfAngleB) const {
    const double a = ShownBelow(halfAngleA), b = ShownBelow(halfAngleB);
    const double low = std::min(a, b), high = std::max(a, b);
    const auto first = std::lower_bound(angle.begin(), angle.end(), low);
    const auto last = std::lower_bound(first, angle.end(), high);
    return {size_t(first - angle.begin()), size_t(last - angle.begin())};
  }
};

const RingPixels& PixelsOfRing(int minRadius, int maxRadius) {
  static std::map<std::pair<int, int>, RingPixels> cache;
  auto [it, fresh] = cache.try_emplace({minRadius, maxRadius});
  if (fresh) {
    std::vector<std::pair<double, size_t>> pixels;
    const int size = 2 * maxRadius;
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i)
        if (const double a = PixelAngle(i, j, minRadius, maxRadius); a != kOutsideRing)
          pixels.emplace_back(a, static_cast<size_t>(j) * static_cast<size_t>(size) + static_cast<size_t>(i));
    std::sort(pixels.begin(), pixels.end());
    for (const auto& [a, at] : pixels) {
      it->second.angle.push_back(a);
      it->second.index.push_back(at);
    }
  }
  return it->second;
}

void Paint(std::vector<uint8_t>& pixels, size_t at, glm::u8vec4 colour) {
  for (int c = 0; c < 4; ++c) pixels[at * 4 + static_cast<size_t>(c)] = colour[c];
}

void PaintRing(std::vector<uint8_t>& pixels, int minRadius, int maxRadius, float halfAngle, glm::u8vec4 ring,
               glm::u8vec4 empty) {
  for (size_t p = 0; p < pixels.size() / 4; ++p) Paint(pixels, p, empty);
  const RingPixels& ringPixels = PixelsOfRing(minRadius, maxRadius);
  for (size_t k = 0; k < ringPixels.index.size(); ++k)
    if (InSector(ringPixels.angle[k], halfAngle)) Paint(pixels, ringPixels.index[k], ring);
}
}  // namespace

void ProgressRing::Awake() {
  spriteRender = gameObject().GetComponent<eng::render::SpriteRenderer>();
  if (!spriteRender) spriteRender = gameObject().AddComponent<eng::render::SpriteRenderer>();
}

void ProgressRing::Update() {
  // A ring that has not been drawn yet shows nothing, so it need not turn: most people never get one.
  if (sprite_) FaceAwayFromCamera();
}

void ProgressRing::FaceAwayFromCamera() {
  const eng::render::Camera* drawing = eng::render::Camera::main();
  if (!drawing) return;  // none while the level scene loads
  const eng::Transform* camera = &drawing->transform();
  // Most rings stand still in a queue under a still camera: turning them again would give the same rotation.
  eng::Transform& t = transform();
  const Facing now{t.position(), -camera->position(), t.rotation()};
  if (facing_ && *facing_ == now) return;
  t.LookAt(now.target);
  facing_ = Facing{now.position, now.target, t.rotation()};
}

void ProgressRing::CreatCir() {
  const int size = 2 * testMaxRadius;
  if (!sprite_ || sprite_->pixelWidth() != size || sprite_->pixelHeight() != size) {
    sprite_ = eng::ui::Sprite::CreateProcedural("ring", size, size);
    shown_ = std::make_shared<std::optional<Look>>();
    FaceAwayFromCamera();  // shown from this frame on
  }
  if (size > 0) {
    const Look want{testMinRadius, testMaxRadius, testCircleColor, emptyColor, testCircleAngle * 0.5f};
    sprite_->PaintLater([shown = shown_, want](std::vector<uint8_t>& pixels) { Repaint(pixels, *shown, want); });
  }
  if (eng::Wired(spriteRender.Get() != nullptr, "a progress ring without its sprite renderer"))
    spriteRender->sprite = sprite_;
}

void ProgressRing::Repaint(std::vector<uint8_t>& pixels, std::optional<Look>& shown, const Look& want) {
  const glm::u8vec4 ring = ToBytes(want.ring), empty = ToBytes(want.empty);
  const bool sameRing = shown && shown->minRadius == want.minRadius && shown->maxRadius == want.maxRadius &&
                        shown->ring == want.ring && shown->empty == want.empty;
  if (sameRing) {
    const RingPixels& ringPixels = PixelsOfRing(want.minRadius, want.maxRadius);
    const auto [first, last] = ringPixels.Between(shown->halfAngle, want.halfAngle);
    for (size_t k = first; k < last; ++k)
      Paint(pixels, ringPixels.index[k], InSector(ringPixels.angle[k], want.halfAngle) ? ring : empty);
  } else {
    PaintRing(pixels, want.minRadius, want.maxRadius, want.halfAngle, ring, empty);
  }
  shown = want;
}

bool ProgressRing::InRing(int i, int j, int minRadius, int maxRadius, float halfAngle) {
  return InSector(PixelAngle(i, j, minRadius, maxRadius), halfAngle);
}

eng::ui::SpritePtr ProgressRing::CreateSprite(int minRadius, int maxRadius, float halfAngle, glm::vec4 circleColor,
                                              eng::ui::SpritePtr into) const {
  const int size = 2 * maxRadius;
  if (!into || into->pixelWidth() != size || into->pixelHeight() != size)
    into = eng::ui::Sprite::CreateProcedural("ring", size, size);
  if (size <= 0) return into;
  PaintRing(into->editPixels(), minRadius, maxRadius, halfAngle, ToBytes(circleColor), ToBytes(emptyColor));
  into->MarkDirty();
  return into;
}

}  // namespace GGame
