#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/crowd/CrowdFixture.h"
#include "ui/HirePanelScreen.h"

namespace GGame::test {

class HirePanelTest : public CrowdTest {
protected:
  IntAttrValue& Coins(int island) { return *Game::User().IslandCoins(island); }
  void Open(int island, int coins) {
    Coins(island).SetValue(coins);
    hiring.SelectIsland(island);
    hiring.SetNeeded(HireKind::Recruiter, 20);
    hiring.SetNeeded(HireKind::Guard, 20);
    screens->ShowHirePop();
  }
  std::string MaxText(bool recruiter) const {
    const eng::GameObject* label = (recruiter ? panel->recruiterRow.maxLabel : panel->guardRow.maxLabel).Get();
    return label ? label->GetComponent<eng::ui::Text>()->text : "";
  }
  const std::string& Price(bool recruiter) const {
    return (recruiter ? panel->recruiterRow.price : panel->guardRow.price)->text;
  }
};

// Each purchase pays the shown price and shows the next one, along the island's own list.
TEST_F(HirePanelTest, PricesFollowTheIslandsList) {
  struct Case {
    int island;
    bool recruiter;
    std::vector<int> prices;  // paid in order
  };
  const Case cases[] = {
      {0, true, {13, 14}},
      {0, false, {10, 12}},
      {1, true, {12, 13, 42, 45, 48}},
      {2, false, {18, 18, 19, 20, 65}},
  };
  for (const Case& c : cases) {
    Open(c.island, 1000);
    int balance = 1000;
    for (int price : c.prices) {
      EXPECT_EQ(Price(c.recruiter), std::to_string(price)) << "island " << c.island;
      c.recruiter ? panel->Press(HireKind::Recruiter) : panel->Press(HireKind::Guard);
      balance -= price;
      EXPECT_EQ(Coins(c.island).Value(), balance) << "island " << c.island;
    }
    avatar->Clear(c.island);  // hand the units back so the next case has room
  }
}

// The first island's tutorial: the second recruiter locks the row and moves the guide to step 1.
TEST_F(HirePanelTest, SecondRecruiterOnTheFirstIslandLocksTheRow) {
  Open(0, 190);
  tutorial.SetStep(5);
  panel->Press(HireKind::Recruiter);
  EXPECT_EQ(hiring.Offer(HireKind::Recruiter), HireOffer::Offered);
  panel->Press(HireKind::Recruiter);
  EXPECT_EQ(Coins(0).Value(), 163);
  EXPECT_TRUE(hiring.Locked(HireKind::Recruiter));
  EXPECT_EQ(hiring.Offer(HireKind::Recruiter), HireOffer::HeldByTutorial);
  EXPECT_TRUE(panel->recruiterRow.maxLabel->activeInHierarchy());
  EXPECT_FALSE(panel->recruiterRow.priceGroup->activeInHierarchy());
  EXPECT_EQ(tutorial.Step(), 1);
}

TEST_F(HirePanelTest, UsedUpListShowsMaximumWhateverTheCounter) {
  Game::User().GuradIdx(1)->SetValue(14);
  Open(1, 1000);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::UsedUp);
  EXPECT_TRUE(panel->guardRow.maxLabel->activeInHierarchy());
  EXPECT_EQ(MaxText(false), HirePanelScreen::kMaxText);
  panel->Press(HireKind::Guard);
  EXPECT_EQ(Coins(1).Value(), 1000);
  EXPECT_TRUE(screens->NoMoney->activeSelf());
}

// Short of coins: only the flash and the hint; a locked row ignores the press without either.
TEST_F(HirePanelTest, RefusedPressesChargeNothing) {
  Open(0, 12);
  screens->NoMoney->SetActive(false);
  panel->Press(HireKind::Recruiter);
  EXPECT_EQ(Coins(0).Value(), 12);
  EXPECT_EQ(Count(avatar->recruiters), 0);
  EXPECT_TRUE(screens->NoMoney->activeSelf());
  EXPECT_EQ(panel->recruiterRow.background->color, panel->colors[1]);
  Run(0.2);
  EXPECT_EQ(panel->recruiterRow.background->color, panel->colors[0]);

  screens->NoMoney->SetActive(false);
  hiring.SetNeeded(HireKind::Guard, 0);  // nothing needs guards: the row locks
  panel->Press(HireKind::Guard);
  EXPECT_FALSE(screens->NoMoney->activeSelf());
  EXPECT_EQ(panel->guardRow.background->color, panel->colors[0]);
}

TEST_F(HirePanelTest, GuardCanBuyFallingToZeroLocksTheRowAtOnce) {
  Open(0, 100);
  hiring.SetNeeded(HireKind::Guard, 1);
  ASSERT_FALSE(hiring.Locked(HireKind::Guard));
  panel->Press(HireKind::Guard);
  EXPECT_EQ(hiring.Needed(HireKind::Guard), 0);
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::NoneNeeded);
  EXPECT_TRUE(panel->guardRow.maxLabel->activeInHierarchy());
  EXPECT_EQ(MaxText(false), HirePanelScreen::kNoneNeededText) << "locked, not used up: the row says why";
  hiring.SetNeeded(HireKind::Guard, 2);  // a new opening needs guards
  EXPECT_EQ(hiring.Offer(HireKind::Guard), HireOffer::Offered);
  Game::User().FinishGuide.SetValue(false);
  hiring.SelectIsland(0);  // the first island's tutorial holds the guard row back
  EXPECT_EQ(MaxText(false), HirePanelScreen::kTutorialLockText);
}

// No free place for a hired unit: the hire is refused without charge.
TEST_F(HirePanelTest, FullRetinueRefusesTheHire) {
  Open(2, 5000);
  for (int i = 0; i < PlayerController::kRecruiterCapacity; ++i) panel->Press(HireKind::Guard);
  const int left = Coins(2).Value();
  panel->Press(HireKind::Guard);
  EXPECT_EQ(Coins(2).Value(), left);
  EXPECT_EQ(Count(avatar->recruiters), PlayerController::kRecruiterCapacity);
}

}  // namespace GGame::test
