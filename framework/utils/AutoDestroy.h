#pragma once
// AutoDestroy: destroys its object a fixed time after the object's first frame.

#include "engine/core/Behaviour.h"
#include "framework/utils/ComponentUtil.h"

namespace GGame {

class AutoDestroy : public eng::Behaviour {
public:
  float delay = 0.3f;  ///< seconds of game time

  void Start() override;

private:
  eng::Routine DestroyLater();
};

template <>
struct ComponentFields<AutoDestroy> {
  static constexpr auto list = std::tuple{Field{"delay", &AutoDestroy::delay}};
};

}  // namespace GGame
