#pragma once
// UnlockZone: the guard unlock zone of a dorm. During the tutorial it reacts only at step 4, which the opening
// moves on to 5.
#include "game/core/TutorialStep.h"
#include "game/economy/GuardUnlock.h"

namespace GGame {

class Dorm;

class UnlockZone : public GuardUnlock {
public:
  using GuardUnlock::GuardUnlock;

  static constexpr int kGuideStep = TutorialStep::OpenDorm;
  eng::Ref<Dorm> dorm;

protected:
  Building Target() override;
  bool GuideAllowsContact() const override;
  void Complete() override;
  std::string_view Kind() const override { return "UnlockZone"; }
};

}  // namespace GGame
