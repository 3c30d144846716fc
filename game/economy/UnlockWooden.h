#pragma once
// UnlockWooden: the guard unlock zone of a red-light room. During the tutorial it reacts only at step 8, which the
// opening moves on to 9.
#include "game/core/TutorialStep.h"
#include "game/economy/GuardUnlock.h"

namespace GGame {

class WoodenGame;

class UnlockWooden : public GuardUnlock {
public:
  using GuardUnlock::GuardUnlock;

  static constexpr int kGuideStep = TutorialStep::OpenRedLightRoom;
  eng::Ref<WoodenGame> dorm;

protected:
  Building Target() override;
  bool GuideAllowsContact() const override;
  void Complete() override;
  std::string_view Kind() const override { return "UnlockWooden"; }
};

}  // namespace GGame
