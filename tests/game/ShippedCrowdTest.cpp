// The crowd's zones in the game as it ships: an avatar that opens a stop standing in it gets its people.
#include "game/core/TutorialStep.h"
#include "game/crowd/BusStop.h"
#include "game/economy/JobSection.h"
#include "tests/game/ShippedIslandsFixture.h"
#include "ui/HirePanelScreen.h"

namespace GGame::test {
namespace {

class ShippedCrowdTest : public ShippedIslandsTest {
protected:
  BusStop* Stop(int idx) const {
    for (BusStop* stop : On<BusStop>(0))
      if (stop->BusStopIdx == idx) return stop;
    return nullptr;
  }
  int Carried() const {
    int n = 0;
    for (const auto& person : avatar->NormalPersons) n += bool(person);
    return n;
  }
  /// Walks onto the hiring spot and presses the panel's recruit button `n` times.
  void HireRecruiters(int n) {
    std::vector<JobSection*> spots = On<JobSection>(0);
    ASSERT_FALSE(spots.empty());
    WalkTo(spots.front()->transform().position());
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->gameObject().activeInHierarchy(); }, 3));
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Press(HirePanelScreen::kRecruitButton));
    Away();
  }
};

// Tutorial: the recruiters open the first stop while the avatar stands in it and stays there; the stop then hands
// it its people, which moves the guide past "take people".
TEST_F(ShippedCrowdTest, TutorialStopOpenedByTheAvatarStandingInItHandsOverItsPeople) {
  Boot();
  ASSERT_FALSE(Game::User().FinishGuide.Value());
  HireRecruiters(2);
  ASSERT_EQ(Models().tutorial.Step(), TutorialStep::OpenBusStop);
  BusStop* stop = Stop(1);
  ASSERT_NE(stop, nullptr);
  WalkTo(stop->transform().position());
  ASSERT_TRUE(RunUntil([] { return Game::User().Flag("UnLockBustop1").Value(); }, 3));
  EXPECT_TRUE(RunUntil([] { return Models().tutorial.Step() > TutorialStep::TakePeople; }, 30))
      << "the guide stays on step " << Models().tutorial.Step();
  EXPECT_GT(Carried(), 0);
}

// After the tutorial: standing in an open stop that was opened from where the avatar stands gets people every beat.
TEST_F(ShippedCrowdTest, OpenStopHandsOverToTheAvatarThatOpenedIt) {
  BootPlaying();
  HireRecruiters(Stop(1)->NumNeed);
  BusStop* stop = Stop(1);
  WalkTo(stop->transform().position());
  ASSERT_TRUE(RunUntil([] { return Game::User().Flag("UnLockBustop1").Value(); }, 3));
  RunSeconds(30);
  EXPECT_GE(Carried(), 4);
}

}  // namespace
}  // namespace GGame::test
