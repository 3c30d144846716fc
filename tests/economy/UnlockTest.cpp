/*
 * Checks how an island is opened piece by piece: dorms paid for with hired guards, port parts paid
 * for with coins, and the walls and bridge that give way once enough is open. A test first writes
 * flags, counts or prices into the profile, then builds the island, so that the pieces start from
 * those values. It then walks the avatar onto a zone, runs enough time for the gradual payment,
 * and compares profile, scene and crew. Leaving a zone through Away makes the next walk a new
 * contact.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/Recruiter.h"
#include "game/economy/UnlockPort.h"
#include "tests/economy/EconomyFixture.h"

namespace GGame::test {
namespace {

// The opensAt value decides which list of the island the wall joins: "way" walls are found in
// boxes and go with the opening count, "port" walls are found in portWalls and go with the port
// parts.
AnchorDef Wall(std::string name, const char* opensAt, glm::vec3 at) {
  return {.group = "walls", .name = std::move(name), .pos = at, .size = {4, 2, 1}, .values = {{"opensAt", opensAt}}};
}
AnchorDef Port(int part, int opens, glm::vec3 at) {
  return {.group = "portParts",
          .name = "PortPart" + std::to_string(part),
          .pos = at,
          .size = {3, 1, 3},
          .values = {{"idx", part}, {"opens", opens}}};
}
AnchorDef Bridge() { return {.group = "bridges", .name = "Bridge1", .pos = {0, 0, 27}, .size = {4, 0.4f, 4}}; }

}  // namespace

TEST_F(EconomyTest, GuardZone_SpendsExactlyTheNeedAcrossVisits) {
  Start();
  User& u = Game::User();
  u.Flag("UnLockBustop1").SetValue(true);  // dorm 1 shows its marker once stop 1 is open
  Island* island = MakeIsland(1);
  Dorm* dorm = MakeDorm(*island, 1, {0, 0, 0}, 3);
  Step(2);
  HireGuards(2);
  // A recruiter in the train is never taken by a guard zone.
  hiring.OpenRow(HireKind::Recruiter);
  hiring.SetNeeded(HireKind::Recruiter, 1);
  panel->Press(HireKind::Recruiter);
  ASSERT_EQ(Count(avatar->recruiters), 3);
  // A hire lowers the island balance at once, while the banked balance drops only as guards are
  // spent at the dorm. The gap is therefore the price of all three hires, and taking off the
  // recruiter's 13 leaves what the two guards cost.
  const int paid = u.BankedCoins(0)->Value() - u.IslandCoins(0)->Value() - 13;

  WalkTo(dorm->Unlock->transform().position());
  Run(2.0);
  // Two guards against a need of three leave one open. The progress stays on the dorm, so the next
  // visit has to bring just one more.
  EXPECT_EQ(dorm->NumNeed, 1);
  EXPECT_EQ(dorm->Num->text, "1");
  EXPECT_FALSE(u.Flag("UnLockDorm1").Value());
  EXPECT_EQ(Count(avatar->recruiters), 1);
  EXPECT_GE(avatar->GetLastrecruitersIdx(true), 0);

  Away();
  HireGuards(1);
  const int third = 13;
  WalkTo(dorm->Unlock->transform().position());
  Run(2.0);
  EXPECT_TRUE(u.Flag("UnLockDorm1").Value());
  ASSERT_TRUE(dorm->anim);
  EXPECT_TRUE(dorm->anim->IsInState(Dorm::kUnlockState)) << "the dorm plays its opening";
  EXPECT_TRUE(dorm->DormSelf->activeSelf());
  EXPECT_TRUE(dorm->enterZone->gameObject().activeSelf());
  EXPECT_EQ(u.GuradIdx(0)->Value(), 3);
  EXPECT_EQ(u.UnlockIslandCount(0)->Value(), 1);
  // Both balances start at 190. Only the three guards are charged here; the recruiter's 13 is not,
  // because he has not been put to use.
  EXPECT_EQ(u.BankedCoins(0)->Value(), 190 - paid - third);
  EXPECT_EQ(Count(avatar->recruiters), 1);  // the recruiter is still there
}

TEST_F(EconomyTest, GuardZone_SecondContactDuringPayInStartsNoSecondRoutine) {
  Start();
  User& u = Game::User();
  u.Flag("UnLockBustop1").SetValue(true);
  Island* island = MakeIsland(1);
  Dorm* dorm = MakeDorm(*island, 1, {0, 0, 0}, 2);
  Step(2);
  HireGuards(3);
  // WalkTo runs just two frames, so leaving and coming back falls within the first pay-in. Three
  // guards are in the train for a need of two: a second routine would show up as a third guard
  // spent or a second opening counted.
  WalkTo(dorm->Unlock->transform().position());
  Away();
  WalkTo(dorm->Unlock->transform().position());
  Run(3.0);
  EXPECT_TRUE(u.Flag("UnLockDorm1").Value());
  EXPECT_EQ(u.UnlockIslandCount(0)->Value(), 1);  // completed once
  EXPECT_EQ(u.GuradIdx(0)->Value(), 2);
  EXPECT_EQ(Count(avatar->recruiters), 1);  // exactly the need was spent
}

// One tutorial step to try: the step set before contact, whether the dorm opens, and the step
// expected afterwards.
struct GuideCase {
  int step;
  bool opens;
  int after;
};

class DormZoneGuide : public EconomyTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(DormZoneGuide, DuringTheTutorialReactsOnlyAtStepFour) {
  const GuideCase c = GetParam();
  // The tutorial has to be still running, since with a finished guide the step would not hold the
  // zone back, as the other dorm tests show.
  Start(false);
  Game::User().Flag("UnLockBustop1").SetValue(true);
  Island* island = MakeIsland(1);
  Dorm* dorm = MakeDorm(*island, 1, {0, 0, 0}, 1);
  Step(2);
  HireGuards(1);
  // Set after the hire and right before the walk, so the zone meets exactly this step.
  tutorial.SetStep(c.step);
  WalkTo(dorm->Unlock->transform().position());
  Run(1.5);
  EXPECT_EQ(Game::User().Flag("UnLockDorm1").Value(), c.opens);
  EXPECT_EQ(tutorial.Step(), c.after);
}

// Step 4 opens the dorm and moves the tutorial on to 5. The case that starts at 5 ends on the same
// step, so only the dorm's flag tells the two apart.
INSTANTIATE_TEST_SUITE_P(Steps, DormZoneGuide,
                         testing::Values(GuideCase{3, false, 3}, GuideCase{5, false, 5}, GuideCase{4, true, 5}));

// The way on opens when play completes the opening that reaches the island's threshold, and not before.
TEST_F(EconomyTest, Way_OpensAtTheSixthOpeningOfIslandOneAndNotBefore) {
  Start();
  User& u = Game::User();
  // Five openings are written in before the island is built, so the single dorm below makes the
  // sixth.
  u.UnlockIslandCount(0)->SetValue(5);
  u.Flag("UnLockBustop1").SetValue(true);  // dorm 1 is offered once stop 1 is open
  Island* island = MakeIsland(1, {Wall("Wall1", "way", {0, 0, 21}), Wall("Wall2", "way", {6, 0, 21}), Bridge()});
  Dorm* dorm = MakeDorm(*island, 1, {0, 0, 0}, 1);
  // A full second at a count of five, to show that the way stays shut by itself and not merely for
  // the first frames.
  Run(1.0);
  ASSERT_EQ(island->boxes.size(), 2u);
  EXPECT_FALSE(island->BridgeNextIs->activeSelf());
  EXPECT_TRUE(island->boxes[0]->enabled());

  HireGuards(1);
  WalkTo(dorm->Unlock->transform().position());
  Run(1.5);
  ASSERT_TRUE(u.Flag("UnLockDorm1").Value());
  EXPECT_EQ(u.UnlockIslandCount(0)->Value(), 6);
  EXPECT_TRUE(island->BridgeNextIs->activeSelf());
  EXPECT_FALSE(island->boxes[0]->enabled());
  EXPECT_FALSE(island->boxes[1]->enabled());
}

TEST_F(EconomyTest, Way_OpensAtTheNinthOpeningOfIslandTwoAndNotBefore) {
  Start();
  User& u = Game::User();
  // With seven already counted, the two dorms below bring the count to eight and then nine.
  u.UnlockIslandCount(1)->SetValue(7);
  MakeIsland(1);
  Island* second = MakeIsland(2, {Wall("Wall1", "way", {0, 0, 21}), Bridge()});
  // Dorm positions are given in world space and island two stands at x = 200, so its position is
  // the base for both dorms.
  const glm::vec3 at = second->transform().position();
  Dorm* eighth = MakeDorm(*second, 3, at, 1);                       // "UnLockDorm2_1", offered from the start
  Dorm* ninth = MakeDorm(*second, 4, at + glm::vec3(0, 0, 12), 1);  // "UnLockDorm2_2", once stop 3 is open too
  u.Flag("UnLockBustop2_1").SetValue(true);
  u.Flag("UnLockBridge2_1").SetValue(true);
  islands->ChangeIsland(1, false);
  hiring.SelectIsland(1);
  Run(1.0);
  // The checks come before each payment, so the way is seen closed at seven and again at eight;
  // only after the loop, at nine, may it be open.
  for (Dorm* dorm : {eighth, ninth}) {
    EXPECT_FALSE(second->BridgeNextIs->activeSelf());
    EXPECT_TRUE(second->boxes[0]->enabled());
    HireGuards(1);
    WalkTo(dorm->Unlock->transform().position());
    Run(1.5);
    Away();
    Run(0.5);
  }
  ASSERT_TRUE(u.Flag("UnLockDorm2_2").Value());
  EXPECT_EQ(u.UnlockIslandCount(1)->Value(), 9);
  EXPECT_TRUE(second->BridgeNextIs->activeSelf());
  EXPECT_FALSE(second->boxes[0]->enabled());
}

TEST(UnlockPortStep, IsATwentiethOfTheSmallerValueAndAtLeastOne) {
  struct Case {
    int remaining, coins, step;
  };
  // The smaller value is divided by 20: 1000 owed with 300 coins gives 300 / 20 = 15. For 15 owed
  // the quotient is 0 and is raised to 1, so small rests still get paid. With nothing owed or no
  // coins the step is 0, which keeps either side from going negative.
  for (const Case c : {Case{20, 190, 1}, Case{1000, 1000, 50}, Case{1000, 300, 15}, Case{15, 500, 1}, Case{0, 100, 0},
                       Case{30, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.remaining << " " << c.coins);
    EXPECT_EQ(UnlockPort::Step(c.remaining, c.coins), c.step);
  }
}

TEST_F(EconomyTest, Port_PaysInAboutTwentyTicksAndLowersBothBalances) {
  Start();
  User& u = Game::User();
  // The smaller of 20 owed and 190 coins gives a step of 1, so this price takes 20 ticks. Ten
  // ticks must leave a rest and 25 in all must clear it.
  u.PortPart(1, 1)->SetValue(20);
  Island* island = MakeIsland(
      1, {Port(1, 2, {0, 0, 0}), Port(2, 2, {10, 0, 0}), Port(3, 2, {20, 0, 0}), Wall("Gate", "port", {0, 0, 27})});
  Step(2);
  UnlockPort* port = island->ports[0].Get();
  WalkTo(port->transform().position());
  EXPECT_FALSE(controller->CanPlayInt);  // no full-screen ads while paying
  Run(10 * UnlockPort::kTickSeconds);
  EXPECT_GT(u.PortPart(1, 1)->Value(), 0);
  Run(15 * UnlockPort::kTickSeconds);
  EXPECT_EQ(u.PortPart(1, 1)->Value(), 0);
  // 190 - 20 = 170 on both: a port payment lowers the island balance and the banked one together,
  // where a hire first touches only the former.
  EXPECT_EQ(u.IslandCoins(0)->Value(), 170);
  EXPECT_EQ(u.BankedCoins(0)->Value(), 170);
  EXPECT_EQ(port->Text->text, "0");
  // Child 0 is the view of a finished part and child 1 that of an unpaid one; payment swaps them.
  EXPECT_TRUE(port->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(port->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(island->portWalls[0]->enabled());  // two parts are still unpaid
  Away();
  EXPECT_TRUE(controller->CanPlayInt);
}

TEST_F(EconomyTest, Port_SmallAmountsStillFinishAndShortCoinsLeaveTheRest) {
  Start();
  User& u = Game::User();
  // At 15 each tick pays the minimum of 1, leaving 190 - 15 = 175 coins. These run out on the
  // second part, which keeps its rest of 500 - 175 = 325 in the profile and stays unpaid.
  u.PortPart(1, 2)->SetValue(15);
  u.PortPart(1, 3)->SetValue(500);
  Island* island = MakeIsland(1, {Port(2, 2, {0, 0, 0}), Port(3, 2, {10, 0, 0})});
  Step(2);
  // The ports list holds only what was built, so index 0 is part 2 here and index 1 is part 3.
  WalkTo(island->ports[0]->transform().position());
  Run(1.0);
  EXPECT_EQ(u.PortPart(1, 2)->Value(), 0);
  EXPECT_EQ(u.IslandCoins(0)->Value(), 175);
  WalkTo(island->ports[1]->transform().position());
  Run(2.0);
  EXPECT_EQ(u.IslandCoins(0)->Value(), 0);
  EXPECT_EQ(u.PortPart(1, 3)->Value(), 500 - 175);
  EXPECT_FALSE(island->ports[1]->Paid());
}

TEST_F(EconomyTest, Port_AllPartsPaidOpenTheBridgeWall) {
  Start();
  User& u = Game::User();
  // Two parts are stored as paid before the island is built, so the wall depends on the last one
  // alone. It must still stand before the visit and give way after ten single coins.
  u.PortPart(1, 1)->SetValue(0);
  u.PortPart(1, 2)->SetValue(0);
  u.PortPart(1, 3)->SetValue(10);
  Island* island = MakeIsland(
      1, {Port(1, 2, {0, 0, 0}), Port(2, 2, {10, 0, 0}), Port(3, 2, {20, 0, 0}), Wall("Gate", "port", {0, 0, 27})});
  Step(2);
  EXPECT_TRUE(island->portWalls[0]->enabled());
  WalkTo(island->ports[2]->transform().position());
  Run(0.5);
  EXPECT_FALSE(island->portWalls[0]->enabled());
}

}  // namespace GGame::test

namespace GGame::test {

// The island hidden while a port part is paid (the avatar gone with it, as travel does): full-screen ads are let
// through again, and a part whose last coin went in is finished, not left paid and unfinished.
TEST_F(EconomyTest, Port_HiddenWhilePayingLetsAdsThroughAndFinishesAPaidPart) {
  struct Case {
    const char* name;
    bool paidInFull;  // hidden right after the last coin went in, before the next tick
  };
  for (const Case c : {Case{"mid-payment", false}, Case{"last coin in", true}}) {
    SCOPED_TRACE(c.name);
    // Each round builds the whole fixture anew inside one test body, so the end of the loop has to
    // take everything down again by hand.
    Start();
    User& u = Game::User();
    u.PortPart(1, 1)->SetValue(20);
    Island* island = MakeIsland(1, {Port(1, 2, {0, 0, 0})});
    Step(2);
    UnlockPort* port = island->ports[0].Get();
    WalkTo(port->transform().position());
    if (c.paidInFull) {
      while (u.PortPart(1, 1)->Value() > 0) Step();
    } else {
      // Five ticks of one coin each leave most of the 20 unpaid, so hiding the island cuts the
      // payment off midway.
      Run(5 * UnlockPort::kTickSeconds);
    }
    // The zone goes away while the avatar still stands in it, and only then does the avatar leave.
    // The end of the payment thus has to come from the hiding and not from an ordinary exit.
    island->gameObject().SetActive(false);
    Away();
    Run(1.0);
    island->gameObject().SetActive(true);
    Step();
    EXPECT_TRUE(controller->CanPlayInt);
    // Finished exactly when the last coin had gone in: the interrupted part must not show as done
    // just because its island was hidden and shown again.
    EXPECT_EQ(port->transform().GetChild(0)->gameObject().activeSelf(), c.paidInFull);
    // Hands back the preference store that this round's Start replaced, before the next Start
    // writes a new one into previous.
    TearDown();
    eng::Destroy(island->gameObject());
    eng::Destroy(avatar->gameObject());
    eng::Destroy(controller->gameObject());
    eng::Destroy(screens->gameObject());
    eng::Destroy(islands->gameObject());
    // Runs a frame with the old objects destroyed before the next round creates its own set.
    Step();
  }
}

}  // namespace GGame::test
