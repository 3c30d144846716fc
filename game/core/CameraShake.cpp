/*
 * Runs a camera shake as one routine over shared fields. ShakeCamera and ShakeIt set the amounts
 * and durations, Begin starts the routine if none is running, and Shake calls ShakeFrame once a
 * frame until the duration has decayed. A call during a shake only changes the fields, and the
 * running loop picks them up.
 */
#include "game/core/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace GGame {
namespace {

constexpr float kFlashSeconds = 0.6f;
constexpr float kFlashAlpha = 0.5f;
constexpr float kDecayPerSecond = 5.5f;
constexpr float kDoneBelow = 0.01f;

// Draws points in the cube and rejects those outside the unit sphere, which keeps the spread even;
// about half are accepted.
glm::vec3 InsideUnitSphere() {
  for (;;) {
    const glm::vec3 p{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f),
                      eng::Random::Range(-1.0f, 1.0f)};
    if (glm::length2(p) <= 1.0f) return p;
  }
}

}  // namespace

void CameraShake::Start() {
  if (debugMode) {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    Begin();
  }
  defaultShake = shakeAmount;
  defaultDuration = shakeDuration;
  cameraXRot = transform().localEulerAngles().x;  // already 0..360
}

void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount += amount;
  shakeDuration += duration;
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  Begin();
}

void CameraShake::ShakeIt() {
  // Cleared first because ShakeCamera adds to what is left; the totals then equal the defaults.
  shakeAmount = 0;
  shakeDuration = 0;
  ShakeCamera(defaultShake, defaultDuration);
}

void CameraShake::Begin() {
  if (!isRunning) StartRoutine(kShakeRoutine, Shake());
}

eng::Routine CameraShake::Shake() {
  isRunning = true;
  if (eng::ui::Image* flash = Flash.Get()) {
    flash->gameObject().SetActive(true);
    flash->color = glm::vec4(1.0f);
    // The tween may outlive the image, so the callback holds a Ref and checks it.
    eng::Ref<eng::ui::Image> ref = flash;
    eng::ui::UiTweens::Color(*flash, {1.0f, 1.0f, 1.0f, kFlashAlpha}, kFlashSeconds).OnComplete([ref] {
      if (ref) ref->gameObject().SetActive(false);
    });
  }
  while (shakeDuration > kDoneBelow) {
    ShakeFrame(eng::Time::deltaTime());
    co_await eng::NextFrame();
  }
  if (Flash) Flash->gameObject().SetActive(false);
  isRunning = false;
}

void CameraShake::ShakeFrame(float dt) {
  const float yaw = InsideUnitSphere().y * shakeAmount;
  shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0.0f;
  shakeAmount = shakePercentage * startAmount;
  // Decays after the amount is computed, so the new duration counts from the next frame. At dt
  // 0.02 the factor is 1 - 0.11 = 0.89; the min stops a long frame from making it negative.
  shakeDuration *= 1.0f - std::min(1.0f, kDecayPerSecond * dt);
  const glm::quat target = eng::EulerToQuat({cameraXRot, yaw, 0.0f});
  if (smooth)
    transform().setLocalRotation(glm::slerp(transform().localRotation(), target, std::min(1.0f, dt * smoothAmount)));
  else transform().setLocalRotation(target);
}

}  // namespace GGame
