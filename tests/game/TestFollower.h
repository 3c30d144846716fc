#pragma once
// A follower that records the states it is asked to play, standing in for the people classes.
#include <string>

#include "game/core/Follower.h"

namespace GGame::test {

class TestFollower : public Follower {
public:
  explicit TestFollower(bool recruit = true, std::string walk = "SadWalk", std::string idle = "Homeless_SadIdle")
      : recruit_(recruit), walk_(std::move(walk)), idle_(std::move(idle)) {}
  std::string_view WalkState() const override { return walk_; }
  std::string_view IdleState() const override { return idle_; }
  void PlayState(std::string_view state) override {
    clip = state;
    ++plays;
  }
  std::string_view CurrentClip() const override { return clip; }
  void OnAvatarClear() override { ++clears; }
  bool IsRecruit() const override { return recruit_; }

  std::string clip;
  int plays = 0;
  int clears = 0;

private:
  bool recruit_;
  std::string walk_, idle_;
};

}  // namespace GGame::test
