#pragma once
// UIButtonAudioRegister: on its first frame gives every button below its object, hidden ones included, the
// "PopUp" click sound.
#include "engine/core/Behaviour.h"

namespace GGame {

class UIButtonAudioRegister : public eng::Behaviour {
public:
  static constexpr const char* kClickSound = "PopUp";
  void Start() override;
};

}  // namespace GGame
