#pragma once
// The travel pop-up a gate opens. The screen manager spawns one copy and hands it the gate's values; its own
// animation calls DesTorySelf, which switches the island and destroys the pop-up 1 s later. Cut short (its layer
// emptied by a restart or a change of state before the switch), it switches at once: the gate has already stored
// the new island.
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "ui/IslandTravel.h"
#include "ui/UISingletonScreen.h"

namespace GGame {

class NextIslandUI : public UISingletonScreen<NextIslandUI>, public eng::AnimationEventReceiver {
public:
  static constexpr const char* kSwitchEvent = "DesTorySelf";
  static constexpr const char* kDesCall = "Des";
  static constexpr float kDesDelay = 1.0f;

  explicit NextIslandUI(IslandTravel& travel) : travel_(travel) {}

  int IslandNum = 0;  ///< index (island number - 1) of the island the gate leads to
  bool back = false;  ///< the gate leads back to an earlier island

  void DesTorySelf() {
    Switch();
    Invoke(kDesCall, kDesDelay, [this] { Des(); });
  }
  /// The pop-up goes now; the island switches if it has not yet.
  void Cut() {
    Switch();
    Des();
  }
  void Des() { eng::Destroy(gameObject()); }
  bool HandleAnimationEvent(std::string_view handler) override {
    if (handler != kSwitchEvent) return false;
    DesTorySelf();
    return true;
  }

private:
  void Switch() {
    if (switched_) return;
    switched_ = true;
    travel_.ChangeIsland(IslandNum, back);
  }

  IslandTravel& travel_;
  bool switched_ = false;
};

}  // namespace GGame
