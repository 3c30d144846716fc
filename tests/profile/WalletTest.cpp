/*
 * Exercises a Wallet bound to a loaded User: earning, spending, refusals and change notices.
 * Islands are given as indexes from 0, while the store keys count from 1, so index 2 is checked
 * under Coins3 and Coins3_1. Balances are set directly on the User's values, and the outcome is
 * read back through the wallet and, for earning, also from the store.
 */
#include "game/profile/Wallet.h"

#include "game/profile/User.h"
#include "tests/profile/ProfileFixture.h"

#include <climits>

using GGame::User;
using GGame::Wallet;

namespace {

class WalletTest : public ProfileTest {
protected:
  // The base setup comes first because building the User already reads and writes the store. The
  // wallet is bound last, as it needs the finished User.
  void SetUp() override {
    ProfileTest::SetUp();
    user = std::make_unique<User>(ShippedIslands());
    wallet.Use(*user);
  }
  // Bypasses the wallet, so any starting balance is possible, even a negative one. The index must
  // be 0 to 5; for others the getters return null.
  void SetBalances(int island, int spendable, int banked) {
    user->IslandCoins(island)->SetValue(spendable);
    user->BankedCoins(island)->SetValue(banked);
  }
  std::unique_ptr<User> user;
  Wallet wallet;
};

TEST_F(WalletTest, EarningAddsToBothBalancesAndStopsAtTheTop) {
  struct Case {
    int spendable, banked, earned;
    int expectSpendable, expectBanked;
  };
  // The balances are capped separately: in the second case the spendable one stops at INT_MAX
  // while the banked one still grows from 100 to 110.
  const Case cases[] = {
      {10, 30, 5, 15, 35},
      {INT_MAX - 3, 100, 10, INT_MAX, 110},
      {5, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earned);
    SetBalances(2, c.spendable, c.banked);
    EXPECT_TRUE(wallet.Earn(2, c.earned));
    EXPECT_EQ(wallet.Spendable(2), c.expectSpendable);
    EXPECT_EQ(wallet.Banked(2), c.expectBanked);
    EXPECT_EQ(store().GetInt("Coins3"), c.expectSpendable);
    EXPECT_EQ(store().GetInt("Coins3_1"), c.expectBanked);
  }
}

TEST_F(WalletTest, SpendingPaysFromTheSpendableBalanceOnlyWhenItHoldsThePrice) {
  struct Case {
    int spendable, price;
    Wallet::SpendResult result;
    int left;
  };
  // The last row guards the comparison: INT_MIN + 1 minus INT_MAX does not fit an int and would
  // wrap to 2, so judging by the sign of the difference could let the purchase through.
  const Case cases[] = {
      {50, 13, Wallet::SpendResult::Spent, 37},
      {13, 13, Wallet::SpendResult::Spent, 0},
      {12, 13, Wallet::SpendResult::TooLittle, 12},
      {50, -5, Wallet::SpendResult::TooLittle, 50},  // a negative price would pay the player
      {INT_MIN + 1, INT_MAX, Wallet::SpendResult::TooLittle, INT_MIN + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    SetBalances(0, c.spendable, 190);
    EXPECT_EQ(wallet.Spend(0, c.price), c.result);
    EXPECT_EQ(wallet.Spendable(0), c.left);
    EXPECT_EQ(wallet.Banked(0), 190) << "a hire is taken from the banked balance only when an opening uses it up";
  }
}

TEST_F(WalletTest, AnIslandTheContentDoesNotHoldHasNoCash) {
  // Valid indexes are 0 to 5, so -1 and 6 are the nearest ones outside.
  for (int island : {-1, 6, INT_MAX}) {
    SCOPED_TRACE(island);
    EXPECT_FALSE(wallet.Earn(island, 10));
    EXPECT_EQ(wallet.Spend(island, 1), Wallet::SpendResult::NoSuchIsland);
    EXPECT_EQ(wallet.Spendable(island), 0);
    EXPECT_EQ(wallet.Changed(island), nullptr);
  }
  Wallet unbound;  // before the session's profile is loaded
  EXPECT_EQ(unbound.Spend(0, 1), Wallet::SpendResult::NoSuchIsland);
  EXPECT_EQ(unbound.Changed(0), nullptr);
}

TEST_F(WalletTest, EveryChangeOfTheSpendableBalanceIsAnnouncedWhoeverMadeIt) {
  std::vector<int> seen;
  // Island index 1 starts with 160, so setting 100 is a real change and gives the first entry; 100
  // + 8 and 108 - 50 give the others. Changes to the banked balance must not appear here.
  wallet.Changed(1)->Add([&seen](const int& value) { seen.push_back(value); });
  SetBalances(1, 100, 100);
  wallet.Earn(1, 8);
  wallet.Spend(1, 50);
  wallet.Spend(1, 500);  // refused: nothing changes, nothing is announced
  wallet.Earn(0, 3);     // another island's
  EXPECT_EQ(seen, (std::vector<int>{100, 108, 58}));
}

}  // namespace
