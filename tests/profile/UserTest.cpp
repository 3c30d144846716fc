/*
 * Checks how a User loads its values from the preference store and writes them back. Constructing
 * one with islands, or calling SetIslands later, loads the island values at once, so tests that
 * need stored values put them in place first. Results are read both through the object and through
 * the store's own keys, and the store's log of writes shows order and repetition. Island getters
 * such as IslandCoins count from 0 while keys count from 1, so IslandCoins(0) is Coins1; money
 * table slots and both arguments of PortPart count from 1.
 */
#include "game/profile/User.h"

#include "tests/profile/ProfileFixture.h"

#include <climits>
#include <functional>
#include <set>

using GGame::User;

namespace {

struct Key {
  const char* key;
  int defaultValue;  // bools as 0 and 1
};

// What a fresh profile of the shipped islands 1 to 3 stores: keys that saved games hold, letter for letter.
const Key kIslandKeys[] = {
    {"Coins1", 190},           {"Coins1_1", 190},      {"MoneyTable1_1", 0},      {"MoneyTable1_2", 0},
    {"RecruiterIdx1", 0},      {"GuradIdx1", 0},       {"UnlockIsland1count", 0}, {"UnLockBustop1", 0},
    {"UnLockBustop2", 0},      {"UnLockDorm1", 0},     {"UnLockDorm2", 0},        {"UnLockWooden1", 0},
    {"UnLockDalgona1", 0},     {"UnLock2_1", 20},      {"UnLock2_2", 37},         {"UnLock2_3", 53},
    {"Coins2", 160},           {"Coins2_1", 160},      {"RecruiterIdx2", 0},      {"GuradIdx2", 0},
    {"UnlockIsland2count", 0}, {"UnLockBustop2_1", 0}, {"UnLockBustop2_2", 0},    {"UnLockBustop2_3", 0},
    {"UnLockDorm2_1", 0},      {"UnLockDorm2_2", 0},   {"UnLockDorm2_3", 0},      {"UnLockWooden2_1", 0},
    {"UnLockDalgona2_1", 0},   {"UnLockBridge2_1", 0}, {"MoneyTable2_1", 0},      {"MoneyTable2_2", 0},
    {"MoneyTable2_3", 0},      {"UnLock3_1", 34},      {"UnLock3_2", 44},         {"UnLock3_3", 64},
    {"Coins3", 290},           {"Coins3_1", 290},      {"RecruiterIdx3", 0},      {"GuradIdx3", 0},
    {"UnlockIsland3count", 0}, {"UnLockBustop3_1", 0}, {"UnLockBustop3_2", 0},    {"UnLockBustop3_3", 0},
    {"UnLockDorm3_1", 0},      {"UnLockDorm3_2", 0},   {"UnLockDorm3_3", 0},      {"UnLockWooden3_1", 0},
    {"UnLockDalgona3_1", 0},   {"UnLockBridge3_1", 0}, {"MoneyTable3_1", 0},      {"MoneyTable3_2", 0},
    {"MoneyTable3_3", 0},
};

// Values whose keys carry no island number. Several do not start at 0 (-1, 100 and 1 occur), so a
// new entry needs its real starting value.
const Key kOtherKeys[] = {
    {"Keys", 0},
    {"Coins", 0},
    {"Points", 0},
    {"SkinRewardToPlayed", -1},
    {"ChestSkinPassed", 100},
    {"PlayCount", 0},
    {"Score", 0},
    {"BestScore", 0},
    {"LastSkinRewardLevel", 0},
    {"LevelPlayNew", 0},
    {"LevelFailNew", 0},
    {"PlayerSkin", 0},
    {"LevelFirstShowRevive", 0},
    {"FinishGuide", 0},
    {"IsNeedTutorials", 1},
    {"VibratorEnable", 1},
    {"SoundEnable", 1},
    {"LevelNum", 1},
};

TEST_F(ProfileTest, FreshStoreHoldsEveryKeyWithItsDefault) {
  User user(ShippedIslands());
  // INT_MIN is the answer for a missing key and equals none of the defaults. With 0 as the
  // fallback, a key that was never written would pass for one stored as 0.
  for (const Key& k : kIslandKeys) EXPECT_EQ(store().GetInt(k.key, INT_MIN), k.defaultValue) << k.key;
  for (const Key& k : kOtherKeys) EXPECT_EQ(store().GetInt(k.key, INT_MIN), k.defaultValue) << k.key;
  // The stored default is itself empty, so the fallback has to be some other text to tell a stored
  // name from a missing one.
  EXPECT_EQ(store().GetString("UserName", "(absent)"), "");
  // Islands after the third: the same keys for their numbers, their start cash and port prices from the content.
  const std::pair<const char*, int> later[] = {{"Coins4", 600},      {"Coins4_1", 600},   {"UnLock4_1", 300},
                                               {"UnLock5_3", 720},   {"Coins6_1", 1200},   {"GuradIdx6", 0},
                                               {"UnLockDorm5_2", 0}, {"MoneyTable6_3", 0}};
  for (const auto& [key, value] : later) EXPECT_EQ(store().GetInt(key, INT_MIN), value) << key;

  EXPECT_EQ(user.LevelNum(), 1);
  EXPECT_EQ(user.IslandCount(), 6);
  EXPECT_EQ(user.CurrentPlayCount, 0);
}

TEST_F(ProfileTest, InitWritesEachKeyOnceAndTheRefundLast) {
  User user(ShippedIslands());
  // The constructor has already run the load, so its writes are in the log. They are copied
  // because the log is cleared below and then compared with this first run.
  const std::vector<std::string> first = store().writes;
  std::map<std::string, int> times;
  for (const std::string& key : first) ++times[key];
  // Finding "Coins" at position 0 tests the prefix, and a length of 6 leaves room for one digit:
  // Coins1 matches, Coins (5) and Coins1_1 (8) do not. This holds up to island 9; Coins10 would be
  // expected only once.
  for (const auto& [key, count] : times) {
    // Spendable cash is loaded, then set back to the banked cash once everything else is loaded.
    const bool spendable = key.rfind("Coins", 0) == 0 && key.size() == 6;
    EXPECT_EQ(count, spendable ? 2 : 1) << key;
  }
  // The closing write belongs to the last of the six shipped islands, so this key changes when an
  // island is added.
  EXPECT_EQ(first.back(), "Coins6");
  EXPECT_EQ(store().Keys().size(), times.size()) << "every key written is stored, and nothing else";

  // Without the clear, the log would hold both runs and could not equal the first. Comparing the
  // vectors also fixes the order of the writes, not just their number.
  store().writes.clear();
  user.Init();  // the controller's second call repeats the same sequence
  EXPECT_EQ(store().writes, first);
}

TEST_F(ProfileTest, InitResetsSpendableCashToBankedCash) {
  // Each island gets its own banked amount, 301 to 306, so a value taken from the wrong island
  // shows up. The spendable 500 matches none of them and must be gone after the load.
  for (int island = 1; island <= 6; ++island) {
    store().SetInt("Coins" + std::to_string(island), 500);
    store().SetInt("Coins" + std::to_string(island) + "_1", 300 + island);
  }
  User user(ShippedIslands());
  for (int i = 0; i < user.IslandCount(); ++i) {
    const std::string spendable = "Coins" + std::to_string(i + 1);
    EXPECT_EQ(user.IslandCoins(i)->Value(), 301 + i) << spendable;
    EXPECT_EQ(store().GetInt(spendable), 301 + i);
    EXPECT_EQ(store().GetInt(spendable + "_1"), 301 + i);
  }
}

TEST_F(ProfileTest, LevelNumWriteGoesStraightToTheStore) {
  User user(ShippedIslands());
  // Drops the writes made while the profile was loading, so the log below holds only what
  // SetLevelNum causes: one write, of one key.
  store().writes.clear();
  user.SetLevelNum(2);
  EXPECT_EQ(user.levelNum, 2);
  EXPECT_EQ(store().GetInt("LevelNum"), 2);
  EXPECT_EQ(store().writes, std::vector<std::string>{"LevelNum"});
}

TEST_F(ProfileTest, StoredIslandOutsideTheContentsStartsOnIslandOne) {
  struct Case {
    int stored;
    int expected;
  };
  // Six islands ship, so 7 and 0 lie just outside the range, while 2 and 6 are inside it and must
  // be kept.
  const Case cases[] = {{7, 1}, {0, 1}, {-3, 1}, {INT_MAX, 1}, {INT_MIN, 1}, {2, 2}, {6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // All cases share one store, and the previous User left its values there. Without this, a case
    // would start from the last one's leftovers instead of a store holding just the entries below.
    store().DeleteAll();
    store().SetInt("LevelNum", c.stored);
    store().SetInt("Coins2_1", 77);
    store().SetInt("UnLockDorm1", 1);
    store().SetString("ShopCars", "[3]");  // a key the profile does not own

    User user(ShippedIslands());
    EXPECT_EQ(user.LevelNum(), c.expected);
    // The replacement island is also written back, so the store does not keep the number that was
    // refused.
    EXPECT_EQ(store().GetInt("LevelNum"), c.expected);
    // Index 1 is island 2. No spendable cash was stored for it, so it takes the banked 77, which
    // shows that falling back to island 1 leaves other progress alone.
    EXPECT_EQ(user.IslandCoins(1)->Value(), 77);
    EXPECT_EQ(store().GetInt("Coins2_1"), 77);
    EXPECT_TRUE(user.Flag("UnLockDorm1").Value());
    EXPECT_EQ(store().GetString("ShopCars"), "[3]");
  }
}

// Before the content's islands are known nothing says which island numbers exist: the stored one is kept, and the
// islands' values are loaded when they come.
TEST_F(ProfileTest, AProfileWithoutIslandsKeepsTheStoredIslandUntilTheyCome) {
  store().SetInt("LevelNum", 5);
  store().SetInt("Coins5_1", 42);
  User user;
  EXPECT_EQ(user.LevelNum(), 5);
  EXPECT_EQ(user.IslandCount(), 0);
  EXPECT_EQ(user.IslandCoins(0), nullptr);
  // Island defaults must not be written while the islands are unknown.
  EXPECT_FALSE(store().HasKey("Coins1"));

  // Keeps a reference across SetIslands. The address comparison below requires the flag object to
  // be reused, since a replacement would leave this reference pointing at the old one.
  GGame::BoolAttrValue& early = user.Flag("UnLockDorm5_1");  // asked for before its island came
  user.SetIslands(ShippedIslands());
  // Index 4 is island 5: its spendable cash comes from the banked 42 stored before the profile
  // existed.
  EXPECT_EQ(user.IslandCoins(4)->Value(), 42);
  EXPECT_EQ(store().GetInt("Coins1"), 190);
  EXPECT_EQ(&user.Flag("UnLockDorm5_1"), &early) << "whoever holds the flag sees the island's value";

  // The same islands again keep their values and whoever watches them.
  GGame::IntAttrValue* coins = user.IslandCoins(0);
  // 1000 differs from the banked 190 on purpose. If the repeated SetIslands ran the refund again,
  // the value would drop back to 190.
  coins->SetValue(1000);
  user.SetIslands(ShippedIslands());
  EXPECT_EQ(user.IslandCoins(0), coins);
  EXPECT_EQ(coins->Value(), 1000);
}

TEST_F(ProfileTest, SlotAndIslandTablesPickTheirKeysAndNothingOutside) {
  User user(ShippedIslands());
  // Turns a null result into text, so that valid and outside arguments can both be compared as
  // strings. The parameter is generic because the getters need not share one value type.
  auto name = [](const auto* value) { return value ? value->Name : std::string("(null)"); };
  // One getter with its expected keys in argument order. The lowest valid argument is first, and
  // the number of keys sets the highest, so a missing key makes the outside check fail.
  struct Table {
    const char* owner;
    std::function<std::string(int)> keyOf;
    int first;
    std::vector<std::string> keys;
  };
  const Table tables[] = {
      {"money table",
       [&](int s) { return name(user.MoneyTable(s)); },
       1,
       {"MoneyTable1_1", "MoneyTable1_2", "MoneyTable2_1", "MoneyTable2_2", "MoneyTable2_3", "MoneyTable3_1",
        "MoneyTable3_2", "MoneyTable3_3", "MoneyTable4_1", "MoneyTable4_2", "MoneyTable4_3", "MoneyTable5_1",
        "MoneyTable5_2", "MoneyTable5_3", "MoneyTable6_1", "MoneyTable6_2", "MoneyTable6_3"}},
      {"port of island 1",
       [&](int p) { return name(user.PortPart(1, p)); },
       1,
       {"UnLock2_1", "UnLock2_2", "UnLock2_3"}},
      {"port of island 2",
       [&](int p) { return name(user.PortPart(2, p)); },
       1,
       {"UnLock3_1", "UnLock3_2", "UnLock3_3"}},
      {"port of island 5",
       [&](int p) { return name(user.PortPart(5, p)); },
       1,
       {"UnLock6_1", "UnLock6_2", "UnLock6_3"}},
      {"spendable",
       [&](int i) { return name(user.IslandCoins(i)); },
       0,
       {"Coins1", "Coins2", "Coins3", "Coins4", "Coins5", "Coins6"}},
      {"banked",
       [&](int i) { return name(user.BankedCoins(i)); },
       0,
       {"Coins1_1", "Coins2_1", "Coins3_1", "Coins4_1", "Coins5_1", "Coins6_1"}},
      {"recruiters",
       [&](int i) { return name(user.RecruiterIdx(i)); },
       0,
       {"RecruiterIdx1", "RecruiterIdx2", "RecruiterIdx3", "RecruiterIdx4", "RecruiterIdx5", "RecruiterIdx6"}},
      {"guards",
       [&](int i) { return name(user.GuradIdx(i)); },
       0,
       {"GuradIdx1", "GuradIdx2", "GuradIdx3", "GuradIdx4", "GuradIdx5", "GuradIdx6"}},
      {"unlock count",
       [&](int i) { return name(user.UnlockIslandCount(i)); },
       0,
       {"UnlockIsland1count", "UnlockIsland2count", "UnlockIsland3count", "UnlockIsland4count", "UnlockIsland5count",
        "UnlockIsland6count"}},
  };
  // Slots run on across islands: island 1 has two money tables, so slot 3 is MoneyTable2_1 and
  // slot 17, the last, is MoneyTable6_3. A port's keys carry the next island's number: part 2 of
  // island 1 is UnLock2_2.
  for (const Table& t : tables) {
    SCOPED_TRACE(t.owner);
    for (size_t n = 0; n < t.keys.size(); ++n) EXPECT_EQ(t.keyOf(t.first + static_cast<int>(n)), t.keys[n]);
    // Tries the neighbours on both sides, 0 and 18 for the money tables, and the extremes of int,
    // where index arithmetic such as subtracting 1 could overflow.
    for (int outside : {t.first - 1, t.first + static_cast<int>(t.keys.size()), INT_MIN, INT_MAX})
      EXPECT_EQ(t.keyOf(outside), "(null)") << outside;
  }
  EXPECT_EQ(user.PortPart(0, 1), nullptr);
  EXPECT_EQ(user.PortPart(6, 1), nullptr);  // the last island has no port
}

}  // namespace
