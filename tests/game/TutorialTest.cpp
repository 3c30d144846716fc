// The tutorial model on its own: how its step moves, what it allows, and what it tells its observers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/Tutorial.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"

namespace GGame::test {
namespace {

class TutorialTest : public eng::test::EngineTest {
protected:
  std::unique_ptr<eng::PreferenceStore> previous;
  Tutorial tutorial;
  std::vector<int> raised;

  void SetUp() override {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().Init();
    Game::User().FinishGuide.SetValue(false);
    tutorial.stepChanged.Add([this](int step) { raised.push_back(step); });
  }
  void TearDown() override { eng::SetPrefs(std::move(previous)); }
};

// A change of step is traced ("guide") and raised once; setting the step it is at does neither.
TEST_F(TutorialTest, EachChangeOfStepIsTracedAndRaisedOnce) {
  std::vector<std::string> lines;
  eng::Trace::SetObserver([&lines](const nlohmann::ordered_json& line) { lines.push_back(line.dump()); });
  EXPECT_EQ(tutorial.Step(), TutorialStep::HireRecruiters);
  tutorial.SetStep(TutorialStep::OpenBusStop);
  tutorial.SetStep(TutorialStep::OpenBusStop);
  tutorial.SetStep(TutorialStep::DeliverPeople);
  eng::Trace::SetObserver(nullptr);
  EXPECT_EQ(raised, (std::vector<int>{TutorialStep::OpenBusStop, TutorialStep::DeliverPeople}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(R"("ev":"guide","step":1)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("ev":"guide","step":5)"), std::string::npos) << lines[1];
}

// An action moves the guide on only from its own step and only while the tutorial runs.
TEST_F(TutorialTest, AdvanceMovesOnlyFromItsStepWhileRunning) {
  struct Case {
    int at;
    bool finished;
    int from, to;
    int after;
  };
  const Case cases[] = {
      {TutorialStep::OpenBusStop, false, TutorialStep::OpenBusStop, TutorialStep::TakePeople, TutorialStep::TakePeople},
      {TutorialStep::HireGuards, false, TutorialStep::OpenBusStop, TutorialStep::TakePeople, TutorialStep::HireGuards},
      {TutorialStep::OpenBusStop, true, TutorialStep::OpenBusStop, TutorialStep::TakePeople, TutorialStep::OpenBusStop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.at) + (c.finished ? ", finished" : ""));
    Game::User().FinishGuide.SetValue(false);
    tutorial.SetStep(c.at);
    Game::User().FinishGuide.SetValue(c.finished);
    raised.clear();
    tutorial.Advance(c.from, c.to);
    EXPECT_EQ(tutorial.Step(), c.after);
    EXPECT_EQ(raised.size(), c.after != c.at ? 1u : 0u);
  }
}

// While it runs the tutorial allows only the actions of its step, and the hiring panel only at the steps that
// hire; once finished it allows everything.
TEST_F(TutorialTest, WhatTheTutorialAllows) {
  for (int step = 0; step < TutorialStep::Count; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    tutorial.SetStep(step);
    Game::User().FinishGuide.SetValue(false);
    for (int other = 0; other < TutorialStep::Count; ++other) EXPECT_EQ(tutorial.Allows(other), other == step);
    const bool hires = step == TutorialStep::HireRecruiters || step == TutorialStep::HireGuards ||
                       step == TutorialStep::HireMoreGuards;
    EXPECT_EQ(tutorial.AllowsHirePanel(), hires);
    Game::User().FinishGuide.SetValue(true);
    EXPECT_TRUE(tutorial.Finished());
    EXPECT_TRUE(tutorial.Allows(step == 0 ? 1 : 0));
    EXPECT_TRUE(tutorial.AllowsHirePanel());
  }
}

// The guide line's cue is raised only when it changes.
TEST_F(TutorialTest, TheGuideLineIsHiddenAndShownAgainOnce) {
  std::vector<bool> cues;
  tutorial.lineShownChanged.Add([&cues](bool shown) { cues.push_back(shown); });
  EXPECT_TRUE(tutorial.LineShown());
  tutorial.ShowLine(false);
  tutorial.ShowLine(false);
  tutorial.ShowLine(true);
  EXPECT_EQ(cues, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace GGame::test
