#pragma once
// UnlockDalgona: the guard unlock zone of a dalgona room (idx 1 and 3) or the marble room (idx 2). It reacts at
// any tutorial step.
#include "game/economy/GuardUnlock.h"

namespace GGame {

class DalgonaRoom;

class UnlockDalgona : public GuardUnlock {
public:
  using GuardUnlock::GuardUnlock;

  eng::Ref<DalgonaRoom> dorm;

protected:
  Building Target() override;
  bool GuideAllowsContact() const override { return true; }
  void Complete() override;
  std::string_view Kind() const override { return "UnlockDalgona"; }
};

}  // namespace GGame
