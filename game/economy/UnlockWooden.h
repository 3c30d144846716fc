#pragma once
// UnlockWooden: the guard unlock zone of a red-light room. During the tutorial it reacts only at step 8, which the
// opening moves on to 9.
#include "game/economy/GuardUnlock.h"

namespace GGame {

class WoodenGame;

class UnlockWooden : public GuardUnlock {
public:
  static constexpr int kGuideStep = 8;
  eng::Ref<WoodenGame> dorm;

protected:
  Building Target() override;
  bool GuideAllowsContact() const override;
  void Complete() override;
  std::string_view Kind() const override { return "UnlockWooden"; }
};

}  // namespace GGame
