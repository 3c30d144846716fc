/*
 * Plays the crowd's whole path through the real zones, then watches a bus stop fill on its own. In
 * the long test each stage feeds the next: bought recruiters open the stop, its newcomers go to
 * the dorm, and the contestants it turns out are picked up at the exit. Stages are separated by
 * walking away, because a zone reacts to being entered.
 */
#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/NormalPerson.h"
#include "tests/crowd/CrowdFixture.h"
#include "ui/HirePanelScreen.h"

namespace GGame::test {

TEST_F(CrowdTest, Scenario_HireUnlockCollectDressPickUp) {
  User& u = Game::User();
  BusStop* stop = MakeStop(1, {-7, 0, -12});
  // Set before the dorm is made, so it starts out open and needs no guards.
  Game::User().Flag("UnLockDorm1").SetValue(true);
  Dorm* dorm = MakeDorm(1, {-7, 0, 10});
  JobSection* spot = MakeHireSpot({7, 0, -12});
  Step(2);
  // The stop's default need of 2, which reaches the hiring once the stop's marker shows.
  ASSERT_EQ(hiring.Needed(HireKind::Recruiter), 2);

  // On the spot the panel opens; its buttons are pressed the way a finger does.
  WalkTo(spot->transform().position());
  ASSERT_TRUE(PanelShown());
  ASSERT_TRUE(eng::ui::PressButton(HirePanelScreen::kRecruitButton));
  Step();
  // The fresh profile has 190 coins: 190 - 13 = 177, and the next price of 14 leaves 163.
  EXPECT_EQ(u.IslandCoins(0)->Value(), 177);
  EXPECT_EQ(panel->recruiterRow.price->text, "14");
  ASSERT_TRUE(eng::ui::PressButton(HirePanelScreen::kRecruitButton));
  Step();
  EXPECT_EQ(u.IslandCoins(0)->Value(), 163);
  // Both the met need and the tutorial's lock can close the row, so the test does not ask which.
  EXPECT_NE(hiring.Offer(HireKind::Recruiter), HireOffer::Offered);
  EXPECT_TRUE(panel->recruiterRow.maxLabel->activeInHierarchy());
  EXPECT_EQ(Count(avatar->recruiters), 2);
  Away();
  EXPECT_FALSE(PanelShown());

  WalkTo(stop->transform().position());
  Run(1.5);
  EXPECT_TRUE(u.Flag("UnLockBustop1").Value());
  EXPECT_EQ(u.RecruiterIdx(0)->Value(), 2);
  // Banked coins fall when the stop opens, by the 13 + 14 = 27 paid for the two recruiters.
  EXPECT_EQ(u.BankedCoins(0)->Value(), 190 - 27);
  EXPECT_EQ(Count(avatar->recruiters), 0);

  // Buses every 10 s, each with at most two people; back in the zone the avatar takes one every 0.5 s.
  Away();
  WalkTo(stop->transform().position());
  int most = 0;
  for (int s = 0; s < 150; ++s) {
    Run(1.0);
    most = std::max(most, Count(avatar->NormalPersons));
  }
  // Equality shows both that the avatar fills up and that it never exceeds its capacity at a
  // reading.
  EXPECT_EQ(most, PlayerController::kNormalCapacity);
  EXPECT_LE(Count(stop->normals), BusStop::kSlotCount);

  WalkTo(dorm->enterZone->transform().position());
  Run(4.0);
  EXPECT_LT(Count(avatar->NormalPersons), PlayerController::kNormalCapacity);
  Run(60.0);
  Away();
  WalkTo(dorm->exitZone->transform().position());
  Run(6.0);
  const int contestants = Count(avatar->gamePerson);
  EXPECT_GT(contestants, 0);
  EXPECT_LE(contestants, PlayerController::kGameCapacity);
}

TEST_F(CrowdTest, BusStop_BusesBringAtMostTwoAndTwoCanBeUnderWay) {
  Game::User().Flag("UnLockBustop1").SetValue(true);
  Away();
  BusStop* stop = MakeStop(1, {0, 0, 0});
  Step(1);
  Run(3.5);
  const int first = Count(stop->normals);
  // The second passenger may still be on the bus at this moment, so one or two are accepted.
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 2);
  Run(10.0);
  // By 13.5 s two buses can have unloaded, two people each.
  EXPECT_LE(Count(stop->normals), 4);
  Run(60.0);
  EXPECT_EQ(Count(stop->normals), BusStop::kSlotCount);
  EXPECT_TRUE(stop->FullMark->activeSelf());
}

}  // namespace GGame::test
