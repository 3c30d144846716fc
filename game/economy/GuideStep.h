#pragma once
// GuideStep: an editor value on a tutorial target; nothing reads it.
#include "engine/core/Behaviour.h"

namespace GGame {

class GuideStep : public eng::Behaviour {
public:
  int Step = 1;
};

}  // namespace GGame
