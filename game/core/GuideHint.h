#pragma once
// GuideHint: the game screen's first hint, which the joystick hides once the player steers.
namespace GGame {

struct GuideHint {
  virtual void HideGuide1() = 0;

protected:
  ~GuideHint() = default;
};

}  // namespace GGame
