#include "game/crowd/CircleSpriteTest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GamePlay.h"

namespace GGame {

namespace {
glm::u8vec4 ToBytes(glm::vec4 c) {
  const glm::vec4 clamped = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
  return glm::u8vec4(glm::round(clamped * 255.0f));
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
  sprite_ = CreateSprite(testMinRadius, testMaxRadius, testCircleAngle * 0.5f, testCircleColor, sprite_);
  if (eng::render::SpriteRenderer* r = spriteRender.Get()) r->sprite = sprite_;
}

bool CircleSpriteTest::InRing(int i, int j, int minRadius, int maxRadius, float halfAngle) {
  const double c = maxRadius;
  const double x = i - c, y = j - c;
  const double d2 = x * x + y * y;
  if (d2 < double(minRadius) * minRadius || d2 > double(maxRadius) * maxRadius) return false;
  if (halfAngle <= 0 || halfAngle >= 360) return true;
  const double length = std::sqrt(d2);
  // Unsigned angle to the up vector (0, 1), in degrees.
  const double angle = length < 1e-15 ? 0.0 : std::acos(std::clamp(y / length, -1.0, 1.0)) * (180.0 / M_PI);
  return angle < halfAngle || angle > 360.0 - halfAngle;
}

eng::ui::SpritePtr CircleSpriteTest::CreateSprite(int minRadius, int maxRadius, float halfAngle, glm::vec4 circleColor,
                                                  eng::ui::SpritePtr into) const {
  const int size = 2 * maxRadius;
  if (!into || into->pixelWidth() != size || into->pixelHeight() != size)
    into = eng::ui::Sprite::CreateProcedural("ring", size, size);
  const glm::u8vec4 ring = ToBytes(circleColor), empty = ToBytes(emptyColor);
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) into->SetPixel(i, j, InRing(i, j, minRadius, maxRadius, halfAngle) ? ring : empty);
  into->MarkDirty();
  return into;
}

}  // namespace GGame
