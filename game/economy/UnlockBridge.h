#pragma once
// UnlockBridge: the guard unlock zone of a glass-bridge room. It reacts at any tutorial step; its opening only
// repeats the second island's way check.
#include "game/economy/GuardUnlock.h"

namespace GGame {

class BridgeGame;

class UnlockBridge : public GuardUnlock {
public:
  using GuardUnlock::GuardUnlock;

  eng::Ref<BridgeGame> dorm;

protected:
  Building Target() override;
  bool GuideAllowsContact() const override { return true; }
  void Complete() override;
  std::string_view Kind() const override { return "UnlockBridge"; }
};

}  // namespace GGame
