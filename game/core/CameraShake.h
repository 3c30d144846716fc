#pragma once
// CameraShake: shakes the camera's yaw around its resting pitch. A shake adds to what is left of the running one
// and restarts the fall-off from the new totals; the amount falls off with the remaining duration, which decays
// by 5.5 x the frame time each frame until it is at most 0.01 s. Flash (a white overlay) fades at the start.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng::ui {
class Image;
}

namespace GGame {

class CameraShake : public eng::Behaviour {
public:
  static constexpr const char* kShakeRoutine = "Shake";

  eng::Ref<eng::ui::Image> Flash;  ///< shown during a shake; null: no flash
  bool debugMode = false;          ///< shake once with the current values on the first frame
  float shakeAmount = 0;           ///< degrees of yaw at full strength
  float shakeDuration = 0;         ///< seconds left
  float shakePercentage = 0;       ///< shakeDuration / startDuration
  float startAmount = 0;
  float startDuration = 0;
  bool isRunning = false;
  bool smooth = false;  ///< ease towards each frame's target instead of jumping
  float smoothAmount = 5;
  float defaultShake = 0;  ///< ShakeIt's amount (the scene's shakeAmount)
  float defaultDuration = 0;
  float cameraXRot = 0;  ///< resting pitch, degrees 0..360

  /// Adds to the running shake (or starts one).
  void ShakeCamera(float amount, float duration);
  /// A fresh shake with the scene's default values.
  void ShakeIt();

  void Start() override;

private:
  void Begin();
  eng::Routine Shake();
  void ShakeFrame(float dt);
};

}  // namespace GGame
