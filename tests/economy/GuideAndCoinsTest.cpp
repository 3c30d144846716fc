/*
 * Checks the coin counter, the coin flight that pays out a reward, and the guide line that leads
 * the player through the tutorial. The plain TEST cases work without a game around them: they call
 * the static share and width formulas, or advance a line by hand with chosen time steps. The
 * EconomyTest cases must call Start first, since it makes the profile, screens and avatar they
 * use. They then change a profile value or a tutorial step, run frames where the reaction needs
 * them, and read back what is shown.
 */
#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/GuideManager.h"
#include "game/economy/LineCtrler.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/CoinFly.h"
#include "ui/RewardScenes.h"
#include "ui/UITheme.h"

namespace GGame::test {

TEST(CoinFlyShares, LastCoinCarriesTheRemainder) {
  struct Case {
    int pay;
    std::vector<int> shares;
  };
  // With four coins, 10 gives 10 / 4 = 2 to each of the first three and the remaining 4 to the
  // last. Below four the quotient is 0, yet 3 still comes out as 1, 1, 0, 1: the shares add up to
  // the pay and the last coin is never empty. A pay of 0 yields no shares at all.
  for (const Case& c :
       {Case{10, {2, 2, 2, 4}}, Case{5, {1, 1, 1, 2}}, Case{3, {1, 1, 0, 1}}, Case{1, {0, 0, 0, 1}}, Case{0, {}}}) {
    SCOPED_TRACE(c.pay);
    EXPECT_EQ(CoinFly::Shares(c.pay, 4), c.shares);
  }
  EXPECT_TRUE(CoinFly::Shares(10, 0).empty());
}

TEST(CoinUIWidth, GrowsTwentyPerCharacterAfterTheFirst) {
  // Four characters give 160 + 3 * 20 = 220. An empty text keeps the one-character width instead
  // of shrinking to 140.
  EXPECT_EQ(CoinUI::TextWidth(1), 160.0f);
  EXPECT_EQ(CoinUI::TextWidth(4), 220.0f);
  EXPECT_EQ(CoinUI::TextWidth(0), 160.0f);
}

// The coin reward's own fly, as the game builds it: its animation's end event starts the coins' flight.
TEST_F(EconomyTest, CoinFly_CreditsEveryShareOnArrivalAndEndsAfterTheLast) {
  Start();
  eng::GameObject& screen = BuildCoinRewardScreen(*screens->Popup, UITheme{}, *controller);
  screen.SetActive(true);
  Step();
  CoinFly* fly = screen.GetComponentInChildren<CoinFly>(true);
  ASSERT_NE(fly, nullptr);
  int ended = 0;
  fly->onCoinFlyEnd.Add([&ended] { ++ended; });
  const int before = Game::User().Coins.Value();
  fly->FlyCoin(10);
  Step();
  EXPECT_EQ(Game::User().Coins.Value(), before) << "nothing is paid before the coins arrive";
  // Stops on the very frame the balance is complete, so the check below sees the end event still
  // pending. The cap of 120 frames, two seconds, keeps a flight that never pays from hanging the
  // test.
  for (int frame = 0; frame < 120 && Game::User().Coins.Value() != before + 10; ++frame) Step();
  EXPECT_EQ(Game::User().Coins.Value(), before + 10);
  EXPECT_EQ(ended, 0);
  Run(CoinFly::kEndDelay + 0.05);
  EXPECT_EQ(ended, 1);
}

TEST_F(EconomyTest, CoinUI_ShowsTheBalanceInABoxSizedToIt) {
  Start();
  // Ties the counter to the current island's coins. No frame runs between the writes and the
  // checks below, so text and width must follow within SetValue itself.
  counter->SetLevel();
  Game::User().IslandCoins(0)->SetValue(0);
  EXPECT_EQ(counter->CoinNum->text, "0");
  EXPECT_EQ(eng::ui::RectOf(counter->CoinNum->gameObject()).sizeDelta.x, 160.0f);
  Game::User().IslandCoins(0)->SetValue(1234);
  EXPECT_EQ(counter->CoinNum->text, "1234");
  EXPECT_EQ(eng::ui::RectOf(counter->CoinNum->gameObject()).sizeDelta.x, 220.0f);
}

TEST(LineCtrlerCrawl, ScalesWithLengthAndMovesEveryPeriod) {
  eng::Engine engine;
  eng::GameObject* object = eng::CreateGameObject("Line");
  auto* line = object->AddComponent<eng::render::LineRenderer>();
  line->positions = {{0, 0, 0}, {0, 0, 10}};
  auto* ctrl = object->AddComponent<LineCtrler>();
  ctrl->lineRenderer = line;
  ctrl->Advance(0.02f);
  EXPECT_FLOAT_EQ(ctrl->tiling.x, 4.0f);
  EXPECT_FLOAT_EQ(ctrl->tiling.y, 2.0f);
  EXPECT_FLOAT_EQ(ctrl->offset.x, 0.0f);
  // The two steps add up to 0.031 s, which passes the crawl period that 0.02 s did not reach: the
  // offset moves once, by -0.04, and the timer is back at zero.
  ctrl->Advance(0.011f);
  EXPECT_FLOAT_EQ(ctrl->offset.x, -0.04f);
  EXPECT_FLOAT_EQ(ctrl->timer, 0.0f);
}

TEST_F(EconomyTest, Guide_LineRunsToTheStepTargetUntilTheTutorialEnds) {
  Start(false);
  Island* island = MakeIsland(
      1, {{.group = "guideTargets", .name = "GuideTarget1", .pos = {5, 0, 5}, .values = {{"idx", 1}, {"step", 0}}}});
  GuideManager* guide = BuildGuide(island->transform(), {}, tutorial);
  // BuildGuide was given no targets here, so the one for step 0 is set by hand. Island 1 sits at
  // the origin, which is why the anchor's own position can be compared with the line's end.
  guide->guides[0] = island->transform().Find("guideTargets")->Find("GuideTarget1");
  WalkTo({1, 0, 1});
  ASSERT_EQ(guide->lineRenderer->positions.size(), 2u);
  EXPECT_EQ(guide->lineRenderer->positions[1], glm::vec3(5, 0, 5));
  EXPECT_EQ(guide->lineRenderer->positions[0], avatar->transform().position());
  // The line follows the tutorial's step, and hides and shows as the tutorial says.
  guide->guides[TutorialStep::OpenBusStop] = &island->transform();
  tutorial.SetStep(TutorialStep::OpenBusStop);
  Step();
  EXPECT_EQ(guide->lineRenderer->positions[1], island->transform().position());
  tutorial.ShowLine(false);
  EXPECT_FALSE(guide->lineRenderer->gameObject().activeSelf());
  tutorial.ShowLine(true);
  EXPECT_TRUE(guide->lineRenderer->gameObject().activeSelf());
  Game::User().FinishGuide.SetValue(true);
  // The guide object switches itself off in its own frame work, unlike ShowLine above, whose
  // effect is checked without a frame between.
  Step(2);
  EXPECT_FALSE(guide->gameObject().activeSelf());
}

}  // namespace GGame::test
