#pragma once
#include "ui/SwitchButton.h"

namespace GGame {

/// A stand-alone vibration switch.
class VibratorButton : public SwitchButton {
public:
  void ToggleVibrator();

protected:
  void ShowState() override;
  void Toggle() override { ToggleVibrator(); }
};

}  // namespace GGame
