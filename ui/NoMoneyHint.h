#pragma once
// NoMoneyHint: a passing hint (the "not enough cash" message, the full one). Each time its object is shown it appears at full strength, stays
// a moment, fades out and hides itself, so hiding and showing it again replays it.
#include "engine/core/Behaviour.h"

namespace GGame {

class NoMoneyHint : public eng::Behaviour {
public:
  float holdSeconds = 0.8f;
  float fadeSeconds = 0.4f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace GGame
