#pragma once
// AutoDesactive: removes a short-lived object (an effect, a label) after a delay, an animation event or being
// switched off.

#include "engine/core/Behaviour.h"
#include "framework/utils/ComponentUtil.h"

#include <string>

namespace GGame {

class AutoDesactive : public eng::Behaviour {
public:
  static constexpr const char* kRoutineName = "AutoDesactive";

  float Delay = 1;               ///< seconds
  bool IgnoreTimeScale = false;  ///< wait on real time instead of game time
  bool DismissByAnimEvent = false;
  bool DismissWhenInvisible = false;

  /// Destroys the object after Delay seconds.
  void Init();
  void Desactive();
  void OnAnimationPlayFinished(int animId);
  void OnAnimationPlayFinished2(const std::string& animId);
  void OnDisable() override;

private:
  eng::Routine DestroyLater();
  void DismissByAnimation();
};

template <>
struct ComponentFields<AutoDesactive> {
  static constexpr auto list =
      std::tuple{Field{"Delay", &AutoDesactive::Delay}, Field{"IgnoreTimeScale", &AutoDesactive::IgnoreTimeScale},
                 Field{"DismissByAnimEvent", &AutoDesactive::DismissByAnimEvent},
                 Field{"DismissWhenInvisible", &AutoDesactive::DismissWhenInvisible}};
};

}  // namespace GGame
