// The hiring model on its own: what a press buys or why it refuses, the first island's tutorial moments, and the
// notifications its views observe. The shipped content's price lists; a crew that records what joins it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/Hiring.h"
#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"

namespace GGame::test {
namespace {

struct RecordingCrew final : HireCrew {
  bool room = true;
  std::vector<std::pair<HireKind, int>> joined;
  bool HasRoom() const override { return room; }
  void Join(HireKind kind, int price, Hiring&) override { joined.emplace_back(kind, price); }
};

class HiringTest : public eng::test::EngineTest {
public:  // the cases of a table set the fixture up
  std::unique_ptr<eng::PreferenceStore> previous;
  RecordingCrew crew;
  Tutorial tutorial;
  Hiring hiring{tutorial, crew};

  void SetUp() override {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    FreshProfile();
  }
  /// A fresh store with the tutorial done, as a returning player's.
  static void FreshProfile() {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().SetIslands(ProfileIslands(Rules()));  // the shipped islands' balances and hire counts
    Game::User().Init();
    Game::User().FinishGuide.SetValue(true);
  }
  void TearDown() override { eng::SetPrefs(std::move(previous)); }
  IntAttrValue& Coins(int island) { return *Game::User().IslandCoins(island); }
};

// Every refusal charges nothing, hands nothing over and leaves the count of what the openings need alone.
TEST_F(HiringTest, APressBuysOrSaysWhyNot) {
  struct Case {
    const char* what;
    std::function<void(HiringTest&)> given;  // after coins 100, island 2 selected, both kinds needed twice
    HireKind kind;
    HireResult result;
    int coinsAfter;
  };
  const Case cases[] = {
      {"the first recruiter of island 2", [](HiringTest&) {}, HireKind::Recruiter, HireResult::Bought, 88},
      {"the first guard of island 2", [](HiringTest&) {}, HireKind::Guard, HireResult::Bought, 89},
      {"a coin short", [](HiringTest& t) { t.Coins(1).SetValue(11); }, HireKind::Recruiter, HireResult::TooPoor, 11},
      {"the exact price", [](HiringTest& t) { t.Coins(1).SetValue(12); }, HireKind::Recruiter, HireResult::Bought, 0},
      {"no place left on the avatar", [](HiringTest& t) { t.crew.room = false; }, HireKind::Guard, HireResult::NoRoom,
       100},
      {"no place and no coins: coins would not help",
       [](HiringTest& t) {
         t.crew.room = false;
         t.Coins(1).SetValue(0);
       },
       HireKind::Guard, HireResult::NoRoom, 0},
      {"the island's guard list used up",
       [](HiringTest& t) {
         Game::User().GuradIdx(1)->SetValue(14);
         t.hiring.SelectIsland(1);
       },
       HireKind::Guard, HireResult::UsedUp, 100},
      {"no opening needs a recruiter", [](HiringTest& t) { t.hiring.SetNeeded(HireKind::Recruiter, 0); },
       HireKind::Recruiter, HireResult::NoneNeeded, 100},
      {"the first island's tutorial holds the guards back",
       [](HiringTest& t) {
         Game::User().FinishGuide.SetValue(false);
         t.Coins(0).SetValue(100);
         t.hiring.SelectIsland(0);
       },
       HireKind::Guard, HireResult::HeldByTutorial, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProfile();
    crew.room = true;
    crew.joined.clear();
    Coins(1).SetValue(100);
    hiring.SetNeeded(HireKind::Recruiter, 2);
    hiring.SetNeeded(HireKind::Guard, 2);
    hiring.SelectIsland(1);
    c.given(*this);
    const int island = hiring.IslandIndex();
    const int needed = hiring.Needed(c.kind);
    const int next = hiring.NextPrice(c.kind);
    const int banked = hiring.Banked().Value();
    EXPECT_EQ(hiring.Buy(c.kind), c.result);
    EXPECT_EQ(Coins(island).Value(), c.coinsAfter);
    const bool bought = c.result == HireResult::Bought;
    EXPECT_EQ(hiring.Needed(c.kind), needed - (bought ? 1 : 0));
    ASSERT_EQ(crew.joined.size(), bought ? 1u : 0u);
    if (bought) {
      EXPECT_EQ(crew.joined[0], std::make_pair(c.kind, next));
    }
    EXPECT_EQ(hiring.Banked().Value(), banked) << "the banked balance pays only when an opening spends the unit";
  }
}

// Prices follow the island's list, one step per unit bought; the stored hire counts are where the lists start.
TEST_F(HiringTest, PricesFollowTheListFromTheStoredHireCount) {
  Coins(2).SetValue(1000);
  Game::User().RecruiterIdx(2)->SetValue(2);
  hiring.SetNeeded(HireKind::Recruiter, 5);
  hiring.SelectIsland(2);
  std::vector<int> paid;
  for (int i = 0; i < 3; ++i) {
    paid.push_back(hiring.NextPrice(HireKind::Recruiter));
    ASSERT_EQ(hiring.Buy(HireKind::Recruiter), HireResult::Bought);
  }
  EXPECT_EQ(paid, (std::vector<int>{100, 125, 150}));
  EXPECT_EQ(Coins(2).Value(), 1000 - 375);
  EXPECT_EQ(Game::User().RecruiterIdx(2)->Value(), 2) << "only an opening raises the stored count";
}

// The first island teaches hiring: the second recruiter moves the guide to the stop whatever its step; the third
// and the sixth guard lock the row and move the guide on only from their own steps.
TEST_F(HiringTest, TheFirstIslandsHiresMoveTheTutorial) {
  Game::User().FinishGuide.SetValue(false);
  Coins(0).SetValue(1000);
  hiring.SetNeeded(HireKind::Recruiter, 10);
  hiring.SetNeeded(HireKind::Guard, 10);
  hiring.SelectIsland(0);
  tutorial.SetStep(TutorialStep::DeliverPeople);
  ASSERT_EQ(hiring.Buy(HireKind::Recruiter), HireResult::Bought);
  EXPECT_EQ(tutorial.Step(), TutorialStep::DeliverPeople);
  ASSERT_EQ(hiring.Buy(HireKind::Recruiter), HireResult::Bought);
  EXPECT_EQ(tutorial.Step(), TutorialStep::OpenBusStop);
  EXPECT_EQ(hiring.Offer(HireKind::Recruiter), HireOffer::HeldByTutorial);

  struct Case {
    int stepBefore;  // the guide's step when the guard is bought
    int stepAfter;
    bool locksTheRow;
  };
  const Case guards[] = {
      {TutorialStep::HireGuards, TutorialStep::HireGuards, false},
      {TutorialStep::HireGuards, TutorialStep::HireGuards, false},
      {TutorialStep::HireGuards, TutorialStep::OpenDorm, true},  // the third
      {TutorialStep::HireMoreGuards, TutorialStep::HireMoreGuards, false},
      {TutorialStep::HireMoreGuards, TutorialStep::HireMoreGuards, false},
      {TutorialStep::TakeContestants, TutorialStep::TakeContestants, true},  // the sixth, from another step
  };
  for (size_t i = 0; i < std::size(guards); ++i) {
    SCOPED_TRACE("guard " + std::to_string(i + 1));
    hiring.OpenRow(HireKind::Guard);
    tutorial.SetStep(guards[i].stepBefore);
    ASSERT_EQ(hiring.Buy(HireKind::Guard), HireResult::Bought);
    EXPECT_EQ(tutorial.Step(), guards[i].stepAfter);
    EXPECT_EQ(hiring.Locked(HireKind::Guard), guards[i].locksTheRow);
  }

  // Elsewhere the tutorial's counts mean nothing.
  Coins(1).SetValue(1000);
  hiring.SelectIsland(1);
  tutorial.SetStep(TutorialStep::HireRecruiters);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(hiring.Buy(HireKind::Recruiter), HireResult::Bought);
  EXPECT_EQ(tutorial.Step(), TutorialStep::HireRecruiters);
  EXPECT_EQ(hiring.Offer(HireKind::Recruiter), HireOffer::Offered);
}

// A row locks when nothing needs its kind and opens when something does; a unit given back is on offer again.
TEST_F(HiringTest, WhatTheOpeningsNeedLocksAndOpensTheRows) {
  Coins(1).SetValue(1000);
  hiring.SelectIsland(1);
  int changes = 0;
  hiring.changed.Add([&changes] { ++changes; });
  std::vector<std::pair<HireKind, int>> hired;
  hiring.hired.Add([&hired](HireKind kind, int price) { hired.emplace_back(kind, price); });

  hiring.SetNeeded(HireKind::Guard, 1);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::Offered);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(hiring.Buy(HireKind::Guard), HireResult::Bought);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::NoneNeeded) << "the last one needed locks the row at once";
  EXPECT_EQ(hired, (std::vector<std::pair<HireKind, int>>{{HireKind::Guard, 11}}));
  EXPECT_GE(changes, 2);

  hiring.GiveBack(HireKind::Guard);
  EXPECT_EQ(hiring.Needed(HireKind::Guard), 1);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::Offered);

  hiring.SetNeeded(HireKind::Recruiter, 0);
  hiring.OpenRows();  // the tutorial's end
  EXPECT_FALSE(hiring.Locked(HireKind::Recruiter));
  hiring.LockRowsByNeed();  // the panel shown again
  EXPECT_EQ(hiring.Offer(HireKind::Recruiter), HireOffer::NoneNeeded);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::Offered);
}

// A purchase is one "hire" line with its kind, island and price; a refusal writes none.
TEST_F(HiringTest, APurchaseIsTraced) {
  std::vector<std::string> lines;
  eng::Trace::SetObserver([&lines](const nlohmann::ordered_json& line) { lines.push_back(line.dump()); });
  Coins(1).SetValue(20);
  hiring.SetNeeded(HireKind::Recruiter, 3);
  hiring.SelectIsland(1);
  hiring.Buy(HireKind::Recruiter);
  hiring.Buy(HireKind::Recruiter);  // 13 against 8 left
  eng::Trace::SetObserver(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"("ev":"hire","kind":"recruiter","island":2,"price":12)"), std::string::npos) << lines[0];
}

// An island the content does not know selects the first one, whose lists the rows then sell.
TEST_F(HiringTest, AnUnknownIslandSelectsTheFirst) {
  Coins(0).SetValue(100);
  hiring.SetNeeded(HireKind::Recruiter, 1);
  hiring.SelectIsland(42);
  EXPECT_EQ(hiring.IslandIndex(), 0);
  EXPECT_EQ(hiring.NextPrice(HireKind::Recruiter), 13);
}

}  // namespace
}  // namespace GGame::test
