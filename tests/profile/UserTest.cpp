/*
 * Pins down the stored form of the player profile: key names, defaults, write order and the rules
 * applied on loading. Constructing a User loads the profile from the installed store and writes it
 * back, so tests seed the store first, construct a User, and then compare its fields with the
 * store. The two key tables drive the check of a fresh profile, while the remaining tests cover
 * island cash, the level number and the lookup functions.
 */
#include "game/profile/User.h"

#include "tests/profile/ProfileFixture.h"

#include <climits>
#include <functional>

using GGame::BoolAttrValue;
using GGame::IntAttrValue;
using GGame::User;

namespace {

// The member pointer lets one loop compare a field, its key and its default without naming each
// field in code.
struct IntKey {
  IntAttrValue User::*field;
  const char* key;
  int defaultValue;
};
struct BoolKey {
  BoolAttrValue User::*field;
  const char* key;
  bool defaultValue;
};

// The defaults are part of the saved format. Each spendable amount matches its banked partner,
// such as 160 for both Coins2 and Coins2_1, because loading copies the banked value over the
// spendable one.
const IntKey kIntKeys[] = {
    {&User::Coins1, "Coins1", 190},
    {&User::Coins1_1, "Coins1_1", 190},
    {&User::MoneyTable1_1, "MoneyTable1_1", 0},
    {&User::MoneyTable1_2, "MoneyTable1_2", 0},
    {&User::RecruiterIdx1, "RecruiterIdx1", 0},
    {&User::GuradIdx1, "GuradIdx1", 0},
    {&User::UnlockIsland1count, "UnlockIsland1count", 0},
    {&User::UnLock2_1, "UnLock2_1", 20},
    {&User::UnLock2_2, "UnLock2_2", 37},
    {&User::UnLock2_3, "UnLock2_3", 53},
    {&User::Coins2, "Coins2", 160},
    {&User::Coins2_1, "Coins2_1", 160},
    {&User::RecruiterIdx2, "RecruiterIdx2", 0},
    {&User::GuradIdx2, "GuradIdx2", 0},
    {&User::UnlockIsland2count, "UnlockIsland2count", 0},
    {&User::MoneyTable2_1, "MoneyTable2_1", 0},
    {&User::MoneyTable2_2, "MoneyTable2_2", 0},
    {&User::MoneyTable2_3, "MoneyTable2_3", 0},
    {&User::UnLock3_1, "UnLock3_1", 34},
    {&User::UnLock3_2, "UnLock3_2", 44},
    {&User::UnLock3_3, "UnLock3_3", 64},
    {&User::Coins3, "Coins3", 290},
    {&User::Coins3_1, "Coins3_1", 290},
    {&User::RecruiterIdx3, "RecruiterIdx3", 0},
    {&User::GuradIdx3, "GuradIdx3", 0},
    {&User::UnlockIsland3count, "UnlockIsland3count", 0},
    {&User::MoneyTable3_1, "MoneyTable3_1", 0},
    {&User::MoneyTable3_2, "MoneyTable3_2", 0},
    {&User::MoneyTable3_3, "MoneyTable3_3", 0},
    {&User::Keys, "Keys", 0},
    {&User::Coins, "Coins", 0},
    {&User::Points, "Points", 0},
    {&User::SkinRewardToPlayed, "SkinRewardToPlayed", -1},
    {&User::ChestSkinPassed, "ChestSkinPassed", 100},
    {&User::PlayCount, "PlayCount", 0},
    {&User::Score, "Score", 0},
    {&User::BestScore, "BestScore", 0},
    {&User::LastSkinRewardLevel, "LastSkinRewardLevel", 0},
    {&User::LevelPlayNew, "LevelPlayNew", 0},
    {&User::LevelFailNew, "LevelFailNew", 0},
    {&User::PlayerSkin, "PlayerSkin", 0},
    {&User::LevelFirstShowRevive, "LevelFirstShowRevive", 0},
};

// Kept apart from the integer table because the field type differs; in the store these are
// integers too, with 1 for true and 0 for false.
const BoolKey kBoolKeys[] = {
    {&User::UnLockBustop1, "UnLockBustop1", false},       {&User::UnLockBustop2, "UnLockBustop2", false},
    {&User::UnLockDorm1, "UnLockDorm1", false},           {&User::UnLockDorm2, "UnLockDorm2", false},
    {&User::UnLockWooden1, "UnLockWooden1", false},       {&User::UnLockDalgona1, "UnLockDalgona1", false},
    {&User::UnLockBustop2_1, "UnLockBustop2_1", false},   {&User::UnLockBustop2_2, "UnLockBustop2_2", false},
    {&User::UnLockBustop2_3, "UnLockBustop2_3", false},   {&User::UnLockDorm2_1, "UnLockDorm2_1", false},
    {&User::UnLockDorm2_2, "UnLockDorm2_2", false},       {&User::UnLockDorm2_3, "UnLockDorm2_3", false},
    {&User::UnLockWooden2_1, "UnLockWooden2_1", false},   {&User::UnLockDalgona2_1, "UnLockDalgona2_1", false},
    {&User::UnLockBridge2_1, "UnLockBridge2_1", false},   {&User::UnLockBustop3_1, "UnLockBustop3_1", false},
    {&User::UnLockBustop3_2, "UnLockBustop3_2", false},   {&User::UnLockBustop3_3, "UnLockBustop3_3", false},
    {&User::UnLockDorm3_1, "UnLockDorm3_1", false},       {&User::UnLockDorm3_2, "UnLockDorm3_2", false},
    {&User::UnLockDorm3_3, "UnLockDorm3_3", false},       {&User::UnLockWooden3_1, "UnLockWooden3_1", false},
    {&User::UnLockDalgona3_1, "UnLockDalgona3_1", false}, {&User::UnLockBridge3_1, "UnLockBridge3_1", false},
    {&User::FinishGuide, "FinishGuide", false},           {&User::IsNeedTutorials, "IsNeedTutorials", true},
    {&User::VibratorEnable, "VibratorEnable", true},      {&User::SoundEnable, "SoundEnable", true},
};

TEST_F(ProfileTest, FreshStoreHoldsEveryKeyWithItsDefault) {
  User user;
  for (const IntKey& k : kIntKeys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ((user.*k.field).Name, k.key);
    EXPECT_EQ((user.*k.field).Value(), k.defaultValue);
    // INT_MIN is the default of no key in the table, so a key that was never written cannot pass
    // by accident.
    EXPECT_EQ(store().GetInt(k.key, INT_MIN), k.defaultValue);
  }
  for (const BoolKey& k : kBoolKeys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ((user.*k.field).Name, k.key);
    EXPECT_EQ((user.*k.field).Value(), k.defaultValue);
    EXPECT_EQ(store().GetInt(k.key, INT_MIN), k.defaultValue ? 1 : 0);
  }
  EXPECT_EQ(user.Name.Name, "UserName");
  EXPECT_TRUE(store().HasKey("UserName"));
  // The fallback text separates a stored empty name from a missing one, since both would otherwise
  // read as empty.
  EXPECT_EQ(store().GetString("UserName", "(absent)"), "");

  EXPECT_EQ(user.LevelNum(), 1);
  EXPECT_EQ(store().GetInt("LevelNum"), 1);
  EXPECT_EQ(user.CurrentPlayCount, 0);
  // The two extra keys are UserName and LevelNum, which are in neither table: 42 integers, 28
  // booleans and these 2 make 72 keys.
  EXPECT_EQ(store().Keys().size(), std::size(kIntKeys) + std::size(kBoolKeys) + 2) << "no stray keys";
}

// Compares the complete list of written keys, so an added, missing or moved write fails the test.
// Coins1, Coins2 and Coins3 appear twice: once with their island and once at the end, giving 75
// writes for 72 keys.
TEST_F(ProfileTest, InitWritesInItsStatedOrder) {
  const std::vector<std::string> expected = {
      // 1. money tables, banked cash, island 1's unlock count
      "MoneyTable1_1", "MoneyTable1_2", "MoneyTable2_1", "MoneyTable2_2", "MoneyTable2_3", "MoneyTable3_1",
      "MoneyTable3_2", "MoneyTable3_3", "Coins1_1", "Coins2_1", "Coins3_1", "UnlockIsland1count",
      // island 2
      "UnLock2_1", "UnLock2_2", "UnLock2_3", "Coins2", "RecruiterIdx2", "GuradIdx2", "UnlockIsland2count",
      "UnLockBustop2_1", "UnLockBustop2_2", "UnLockBustop2_3", "UnLockDorm2_1", "UnLockDorm2_2", "UnLockDorm2_3",
      "UnLockWooden2_1", "UnLockDalgona2_1", "UnLockBridge2_1",
      // island 3
      "UnLock3_1", "UnLock3_2", "UnLock3_3", "Coins3", "RecruiterIdx3", "GuradIdx3", "UnlockIsland3count",
      "UnLockBustop3_1", "UnLockBustop3_2", "UnLockBustop3_3", "UnLockDorm3_1", "UnLockDorm3_2", "UnLockDorm3_3",
      "UnLockWooden3_1", "UnLockDalgona3_1", "UnLockBridge3_1",
      // island 1
      "Coins1", "RecruiterIdx1", "GuradIdx1", "UnLockBustop1", "UnLockBustop2", "UnLockDorm1", "UnLockDorm2",
      "UnLockWooden1", "UnLockDalgona1",
      // no island
      "FinishGuide", "Keys", "Coins", "Points", "SkinRewardToPlayed", "ChestSkinPassed", "UserName", "PlayCount",
      "PlayerSkin", "LastSkinRewardLevel", "Score", "BestScore", "IsNeedTutorials", "VibratorEnable", "SoundEnable",
      // 2. to 4.
      "LevelNum", "LevelPlayNew", "LevelFailNew", "LevelFirstShowRevive", "Coins1", "Coins2", "Coins3"};
  // The constructor alone must produce the whole sequence, without a separate Init() call.
  User user;
  EXPECT_EQ(store().writes, expected);

  // Cleared so that the second run is compared by itself, not appended to the first.
  store().writes.clear();
  user.Init();  // the controller's second call repeats the same sequence
  EXPECT_EQ(store().writes, expected);
}

// Loading drops whatever spendable cash was stored and starts from the banked amount. With 500
// spendable and 300 banked, both the field and the store end at 300, and the banked key keeps its
// 300.
TEST_F(ProfileTest, InitResetsSpendableCashToBankedCash) {
  // The rows must stay in island order and cover kBuiltInIslands entries, because the loop below
  // uses the island index to pick a row.
  const std::pair<const char*, const char*> islands[] = {
      {"Coins1", "Coins1_1"}, {"Coins2", "Coins2_1"}, {"Coins3", "Coins3_1"}};
  for (const auto& [spendable, banked] : islands) {
    store().SetInt(spendable, 500);
    store().SetInt(banked, 300);
  }
  User user;
  for (int i = 0; i < User::kBuiltInIslands; ++i) {
    EXPECT_EQ(user.IslandCoins(i)->Value(), 300);
    EXPECT_EQ(store().GetInt(islands[i].first), 300);
    EXPECT_EQ(store().GetInt(islands[i].second), 300);
  }
}

TEST_F(ProfileTest, LevelNumWriteGoesStraightToTheStore) {
  User user;
  // Drops the constructor's writes, so the last check sees only what SetLevelNum wrote.
  store().writes.clear();
  user.SetLevelNum(2);
  EXPECT_EQ(user.levelNum, 2);
  EXPECT_EQ(store().GetInt("LevelNum"), 2);
  EXPECT_EQ(store().writes, std::vector<std::string>{"LevelNum"});
}

// An island number outside 1 to 3 becomes 1 both in memory and in the store, while the rest of the
// saved progress is kept.
TEST_F(ProfileTest, StoredIslandOutsideOneToThreeStartsOnIslandOne) {
  struct Case {
    int stored;
    int expected;
  };
  // Covers both neighbours of the valid range, the int limits, and two valid values that must pass
  // unchanged. For example, a stored 4 is replaced by 1, but a stored 3 stays.
  const Case cases[] = {{4, 1}, {0, 1}, {-3, 1}, {INT_MAX, 1}, {INT_MIN, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The cases share one store, so the keys written by the previous User must go before new ones
    // are seeded.
    store().DeleteAll();
    store().SetInt("LevelNum", c.stored);
    store().SetInt("Coins2_1", 77);
    store().SetInt("UnLockDorm1", 1);
    store().SetString("ShopCars", "[3]");  // a key the profile does not own

    User user;
    EXPECT_EQ(user.LevelNum(), c.expected);
    EXPECT_EQ(store().GetInt("LevelNum"), c.expected);
    // Coins2 was never seeded. It is 77 because loading copies the banked Coins2_1 into it.
    EXPECT_EQ(user.Coins2.Value(), 77);
    EXPECT_EQ(store().GetInt("Coins2_1"), 77);
    EXPECT_EQ(store().GetInt("UnLockDorm1"), 1);
    EXPECT_EQ(store().GetString("ShopCars"), "[3]");
  }
}

// The lookups map a number to a profile field and return null outside their range. Slots and port
// parts count from 1 across all islands or within one port, while island indexes count from 0. Bus
// stop slot 3 is therefore UnLockBustop2_1, the first after island 1's two, and island index 2
// gives Coins3.
TEST_F(ProfileTest, SlotAndIslandTablesPickTheirKeysAndNothingOutside) {
  User user;
  // Works for both value types, since each has a Name, and turns a null pointer into text that can
  // be compared like a key.
  auto name = [](const auto* value) { return value ? value->Name : std::string("(null)"); };
  struct Table {
    const char* owner;
    // The stored lambdas refer to the local user, so the table must not outlive it.
    std::function<std::string(int)> keyOf;
    // The number that belongs to keys[0]: 1 for slots and port parts, 0 for island indexes.
    int first;
    std::vector<std::string> keys;
  };
  const Table tables[] = {
      {"bus stop",
       [&](int s) { return name(user.BusStopUnlock(s)); },
       1,
       {"UnLockBustop1", "UnLockBustop2", "UnLockBustop2_1", "UnLockBustop2_2", "UnLockBustop2_3", "UnLockBustop3_1",
        "UnLockBustop3_2", "UnLockBustop3_3"}},
      {"dorm",
       [&](int s) { return name(user.DormUnlock(s)); },
       1,
       {"UnLockDorm1", "UnLockDorm2", "UnLockDorm2_1", "UnLockDorm2_2", "UnLockDorm2_3", "UnLockDorm3_1",
        "UnLockDorm3_2", "UnLockDorm3_3"}},
      {"red-light room",
       [&](int s) { return name(user.WoodenUnlock(s)); },
       1,
       {"UnLockWooden1", "UnLockWooden2_1", "UnLockWooden3_1"}},
      {"dalgona room",
       [&](int s) { return name(user.DalgonaUnlock(s)); },
       1,
       {"UnLockDalgona1", "UnLockDalgona2_1", "UnLockDalgona3_1"}},
      {"bridge room", [&](int s) { return name(user.BridgeUnlock(s)); }, 1, {"UnLockBridge2_1", "UnLockBridge3_1"}},
      {"money table",
       [&](int s) { return name(user.MoneyTable(s)); },
       1,
       {"MoneyTable1_1", "MoneyTable1_2", "MoneyTable2_1", "MoneyTable2_2", "MoneyTable2_3", "MoneyTable3_1",
        "MoneyTable3_2", "MoneyTable3_3"}},
      {"port of island 1",
       [&](int p) { return name(user.PortPart(1, p)); },
       1,
       {"UnLock2_1", "UnLock2_2", "UnLock2_3"}},
      {"port of island 2",
       [&](int p) { return name(user.PortPart(2, p)); },
       1,
       {"UnLock3_1", "UnLock3_2", "UnLock3_3"}},
      {"spendable", [&](int i) { return name(user.IslandCoins(i)); }, 0, {"Coins1", "Coins2", "Coins3"}},
      {"banked", [&](int i) { return name(user.BankedCoins(i)); }, 0, {"Coins1_1", "Coins2_1", "Coins3_1"}},
      {"recruiters",
       [&](int i) { return name(user.RecruiterIdx(i)); },
       0,
       {"RecruiterIdx1", "RecruiterIdx2", "RecruiterIdx3"}},
      {"guards", [&](int i) { return name(user.GuradIdx(i)); }, 0, {"GuradIdx1", "GuradIdx2", "GuradIdx3"}},
      {"unlock count",
       [&](int i) { return name(user.UnlockIslandCount(i)); },
       0,
       {"UnlockIsland1count", "UnlockIsland2count", "UnlockIsland3count"}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.owner);
    for (size_t n = 0; n < t.keys.size(); ++n) EXPECT_EQ(t.keyOf(t.first + static_cast<int>(n)), t.keys[n]);
    // Tries the values just below and above the range and the int limits. For the eight bus stops,
    // these are 0, 9, INT_MIN and INT_MAX.
    for (int outside : {t.first - 1, t.first + static_cast<int>(t.keys.size()), INT_MIN, INT_MAX})
      EXPECT_EQ(t.keyOf(outside), "(null)") << outside;
  }
  // Only islands 1 and 2 have port parts, and their keys carry the next island's number:
  // PortPart(1, 1) is UnLock2_1. Island 3 therefore gives null even for a valid part.
  EXPECT_EQ(user.PortPart(0, 1), nullptr);
  EXPECT_EQ(user.PortPart(3, 1), nullptr);
}

}  // namespace
