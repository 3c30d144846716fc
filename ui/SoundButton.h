#pragma once
#include "ui/SwitchButton.h"

namespace GGame {

/// A stand-alone sound switch.
class SoundButton : public SwitchButton {
public:
  void ToggleSound();

protected:
  void ShowState() override;
  void Toggle() override { ToggleSound(); }
};

}  // namespace GGame
