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
    panel->Init(island);
    panel->SetRecuCanBuy(20);
    panel->SetGuardCanBuy(20);
    screens->ShowHirePop();
  }
  std::string MaxText(bool recruiter) const {
    const eng::GameObject* label = (recruiter ? panel->Max_Recu : panel->Max_Gurad).Get();
    return label ? label->GetComponent<eng::ui::Text>()->text : "";
  }
  const std::string& Price(bool recruiter) const {
    return (recruiter ? panel->CoinNum_Recu : panel->CoinNum_Gurad)->text;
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
      c.recruiter ? panel->BuyRecu() : panel->BuyGurad();
      balance -= price;
      EXPECT_EQ(Coins(c.island).Value(), balance) << "island " << c.island;
    }
    avatar->Clear(c.island);  // hand the units back so the next case has room
  }
}

// The first island's tutorial: the second recruiter locks the row and moves the guide to step 1.
TEST_F(HirePanelTest, SecondRecruiterOnTheFirstIslandLocksTheRow) {
  Open(0, 190);
  guideStep = 5;
  panel->BuyRecu();
  EXPECT_FALSE(panel->RecuraMax);
  panel->BuyRecu();
  EXPECT_EQ(Coins(0).Value(), 163);
  EXPECT_TRUE(panel->RecuIsmax);
  EXPECT_TRUE(panel->RecuraMax);
  EXPECT_TRUE(panel->Max_Recu->activeInHierarchy());
  EXPECT_FALSE(panel->Coin_Recu->activeInHierarchy());
  EXPECT_EQ(guideStep, 1);
}

TEST_F(HirePanelTest, UsedUpListShowsMaximumWhateverTheCounter) {
  Game::User().GuradIdx(1)->SetValue(14);
  Open(1, 1000);
  EXPECT_TRUE(panel->GuradMax);
  EXPECT_TRUE(panel->Max_Gurad->activeInHierarchy());
  EXPECT_EQ(MaxText(false), HirePanelScreen::kMaxText);
  panel->BuyGurad();
  EXPECT_EQ(Coins(1).Value(), 1000);
  EXPECT_TRUE(screens->NoMoney->activeSelf());
}

// Short of coins: only the flash and the hint; a locked row ignores the press without either.
TEST_F(HirePanelTest, RefusedPressesChargeNothing) {
  Open(0, 12);
  screens->NoMoney->SetActive(false);
  panel->BuyRecu();
  EXPECT_EQ(Coins(0).Value(), 12);
  EXPECT_EQ(Count(avatar->recruiters), 0);
  EXPECT_TRUE(screens->NoMoney->activeSelf());
  EXPECT_EQ(panel->RecuBg->color, panel->colors[1]);
  Run(0.2);
  EXPECT_EQ(panel->RecuBg->color, panel->colors[0]);

  screens->NoMoney->SetActive(false);
  panel->ismax = true;
  panel->BuyGurad();
  EXPECT_FALSE(screens->NoMoney->activeSelf());
  EXPECT_EQ(panel->GuardBg->color, panel->colors[0]);
}

TEST_F(HirePanelTest, GuardCanBuyFallingToZeroLocksTheRowAtOnce) {
  Open(0, 100);
  panel->SetGuardCanBuy(1);
  ASSERT_FALSE(panel->ismax);
  panel->BuyGurad();
  EXPECT_EQ(panel->GuardCanBuy(), 0);
  EXPECT_TRUE(panel->ismax);
  EXPECT_TRUE(panel->GuradMax);
  EXPECT_TRUE(panel->Max_Gurad->activeInHierarchy());
  EXPECT_EQ(MaxText(false), HirePanelScreen::kNoneNeededText) << "locked, not used up: the row says why";
  panel->SetGuardCanBuy(2);  // a new opening needs guards
  EXPECT_FALSE(panel->GuradMax);
  panel->ismax = true;  // the tutorial holds the row back
  panel->InitGruad();
  EXPECT_EQ(MaxText(false), HirePanelScreen::kTutorialLockText);
}

// No free place for a hired unit: the hire is refused without charge.
TEST_F(HirePanelTest, FullRetinueRefusesTheHire) {
  Open(2, 5000);
  for (int i = 0; i < PlayerController::kRecruiterCapacity; ++i) panel->BuyGurad();
  const int left = Coins(2).Value();
  panel->BuyGurad();
  EXPECT_EQ(Coins(2).Value(), left);
  EXPECT_EQ(Count(avatar->recruiters), PlayerController::kRecruiterCapacity);
}

}  // namespace GGame::test
