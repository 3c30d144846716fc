// The upgrade board's model: what content/upgrades.json may say, what a purchase does to the island's balances and
// its level, and that a kill in the purchase's commit leaves both halves or neither.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/prefs/CommitCrashPoint.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/core/Content.h"
#include "game/core/Progression.h"
#include "game/core/Upgrades.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

UpgradeRules ShippedRules() {
  ContentError error;
  auto rules = ReadUpgradeRules(error);
  EXPECT_TRUE(rules) << error.Message();
  return rules ? *rules : UpgradeRules{};
}

// The first island earns: its first stop, dorm and room are open.
void FirstIslandEarns(User& user) {
  user.Flag("UnLockBustop1").SetValue(true);
  user.Flag("UnLockDorm1").SetValue(true);
  user.Flag("UnLockWooden1").SetValue(true);
}

void Coins(User& user, int island, int spendable, int banked) {
  user.IslandCoins(island)->SetValue(spendable);
  user.BankedCoins(island)->SetValue(banked);
}

// Bad files are refused naming the file and the entry, so a designer's typo never sells a level for nothing.
TEST(UpgradeRules, ShippedRulesLoadAndBadEntriesAreNamed) {
  const UpgradeRules shipped = ShippedRules();
  ASSERT_EQ(shipped.lines.size(), 3u);
  for (const auto& [kind, name] : kUpgradeKinds) EXPECT_TRUE(shipped.Line(kind)) << name;

  // Each case's "upgrades" list, in a file whose price scale is fine; the last ones are whole files.
  const auto file = [](const std::string& upgrades) {
    return R"({"upgrades": )" + upgrades + R"(, "islandPriceScale": [1]})";
  };
  const struct {
    std::string text;
    const char* entry;
  } cases[] = {
      {file(R"([{"kind": "Jetpack", "title": "t", "percent": [110], "prices": [5]}])"), "/upgrades/0/kind"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [110], "prices": [5]},
                {"kind": "WalkSpeed", "title": "u", "percent": [120], "prices": [6]}])"),
       "/upgrades/1/kind"},
      {file(R"([{"kind": "WalkSpeed", "title": "", "percent": [110], "prices": [5]}])"), "/upgrades/0/title"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [110, 5], "prices": [5, 6]}])"),
       "/upgrades/0/percent/1"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [110, 120], "prices": [5]}])"), "/upgrades/0/prices"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [110], "prices": [0]}])"), "/upgrades/0/prices/0"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [110], "prices": [5.5]}])"), "/upgrades/0/prices/0"},
      {file(R"([{"kind": "WalkSpeed", "title": "t", "percent": [], "prices": []}])"), "/upgrades/0/percent"},
      {file(R"({})"), "/upgrades"},
      {R"({"upgrades": [], "islandPriceScale": [1, 0]})", "/islandPriceScale/1"},
      {R"({"upgrades": []})", "/islandPriceScale"},
      {R"([1, 2])", ""},
  };
  const std::filesystem::path root = ContentRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    std::ofstream(dir.Path() / UpgradeRules::kPath) << c.text;
    ContentRoot() = dir.Path();
    ContentError bad;
    EXPECT_FALSE(ReadUpgradeRules(bad));
    ContentRoot() = root;
    EXPECT_EQ(bad.path, (dir.Path() / UpgradeRules::kPath).string());
    EXPECT_EQ(bad.entry, c.entry);
  }
}

class UpgradesTest : public ::testing::Test {
protected:
  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().SetIslands(ProfileIslands(Rules()));  // the shipped islands' balances
    Game::User().Init();
  }
  void TearDown() override { eng::SetPrefs(nullptr); }
};

// What Buy does from each starting point: only a purchase that goes through changes the balances, the level and
// the model's event, and it takes the price from both balances of its own island.
TEST_F(UpgradesTest, BuyPaysBothBalancesAndRaisesTheLevelOrChangesNothing) {
  UpgradeRules withoutBuses = ShippedRules();
  std::erase_if(withoutBuses.lines, [](const UpgradeLine& l) { return l.kind == UpgradeKind::BusInterval; });
  const UpgradeRules shipped = ShippedRules();
  const UpgradeLine& walk = *shipped.Line(UpgradeKind::WalkSpeed);
  const int first = walk.prices[0];  // island 1's, times 1
  const struct {
    const char* what;
    bool earns;
    int spendable, banked, level;
    UpgradeKind kind;
    int island;
    UpgradeBuy result;
    int paid;
  } cases[] = {
      {"enough cash", true, first, first + 20, 0, UpgradeKind::WalkSpeed, 0, UpgradeBuy::Bought, first},
      {"the next level's price", true, 500, 500, 1, UpgradeKind::WalkSpeed, 0, UpgradeBuy::Bought, walk.prices[1]},
      {"one coin short", true, first - 1, first + 20, 0, UpgradeKind::WalkSpeed, 0, UpgradeBuy::NotEnoughCash, 0},
      {"banked cash is not spendable", true, first - 1, 1000, 0, UpgradeKind::WalkSpeed, 0, UpgradeBuy::NotEnoughCash,
       0},
      {"the last level bought", true, 5000, 5000, walk.MaxLevel(), UpgradeKind::WalkSpeed, 0, UpgradeBuy::AtMax, 0},
      {"a level past the list counts as the last", true, 5000, 5000, 9, UpgradeKind::WalkSpeed, 0, UpgradeBuy::AtMax,
       0},
      {"before the island earns", false, 5000, 5000, 0, UpgradeKind::WalkSpeed, 0, UpgradeBuy::NotEarning, 0},
      {"a kind the content does not sell", true, 5000, 5000, 0, UpgradeKind::BusInterval, 0, UpgradeBuy::NotSold, 0},
      {"an island the content does not hold", true, 5000, 5000, 0, UpgradeKind::WalkSpeed, 40, UpgradeBuy::NoSuchIsland,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    User& user = Game::User();
    if (c.earns) FirstIslandEarns(user);
    Coins(user, 0, c.spendable, c.banked);
    Upgrades upgrades(withoutBuses);
    eng::Prefs().SetInt(Upgrades::LevelKey(c.kind, 0), c.level);
    int events = 0;
    upgrades.changed.Add([&events](UpgradeKind, int) { ++events; });
    EXPECT_EQ(upgrades.CanBuy(c.kind, c.island), c.result == UpgradeBuy::Bought);
    EXPECT_EQ(upgrades.Buy(c.kind, c.island), c.result);
    const bool bought = c.result == UpgradeBuy::Bought;
    EXPECT_EQ(user.IslandCoins(0)->Value(), c.spendable - c.paid);
    EXPECT_EQ(user.BankedCoins(0)->Value(), c.banked - c.paid);
    EXPECT_EQ(eng::Prefs().GetInt(Upgrades::LevelKey(c.kind, 0)), c.level + (bought ? 1 : 0));
    EXPECT_EQ(events, bought ? 1 : 0);
    EXPECT_EQ(user.IslandCoins(1)->Value(), 160) << "another island's cash is never touched";
  }
}

// Prices scale per island, levels are per island, and level 0 leaves every quantity exactly as it was.
TEST_F(UpgradesTest, LevelsArePerIslandAndLevelZeroChangesNothing) {
  const UpgradeRules shipped = ShippedRules();
  Upgrades upgrades(shipped);
  for (const auto& [kind, name] : kUpgradeKinds) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(upgrades.Percent(kind, 0), 100);
    EXPECT_EQ(upgrades.Scaled(kind, 0, 450.0f), 450.0f);
    EXPECT_EQ(upgrades.ScaledWhole(kind, 0, 7), 7);
    const UpgradeLine& line = *shipped.Line(kind);
    EXPECT_EQ(*upgrades.NextPrice(kind, 1),
              static_cast<int>(std::lround(line.prices[0] * shipped.islandPriceScale[1])));
  }
  EXPECT_EQ(upgrades.LevelKey(UpgradeKind::BundleValue, 1), "UpgradeBundleValue2");
  eng::Prefs().SetInt(Upgrades::LevelKey(UpgradeKind::BundleValue, 1), 1);
  EXPECT_EQ(upgrades.Percent(UpgradeKind::BundleValue, 1), shipped.Line(UpgradeKind::BundleValue)->percent[0]);
  EXPECT_EQ(upgrades.Percent(UpgradeKind::BundleValue, 0), 100) << "island 1 has bought nothing";
  eng::Prefs().DeleteAll();  // the testers' wipe: no upgrades at once
  EXPECT_EQ(upgrades.Percent(UpgradeKind::BundleValue, 1), 100);
}

// In a child process: the store as the parent left it, opened with the crash point, then one purchase.
void BuyUnder(const std::string& setting, const std::filesystem::path& path) {
  Rules();  // the content's islands are known before the store opens, as in the game
  setenv(eng::CommitCrashPoint::kVariable, setting.c_str(), 1);
  eng::SetPrefs(std::make_unique<eng::SqlitePreferenceStore>(path));
  Game::User().Reload(ProfileIslands(Rules()));  // commit 1
  Upgrades upgrades(ShippedRules());
  upgrades.Buy(UpgradeKind::BundleValue, 0);  // commit 2
  std::exit(0);
}

// The price and the level are one commit: a kill right before it keeps neither, right after it both.
TEST(UpgradesCrashDeathTest, AKillInThePurchaseLeavesBothHalvesOrNeither) {
  const int price = ShippedRules().Line(UpgradeKind::BundleValue)->prices[0];
  for (const char* setting : {"before:2", "after:2"}) {
    SCOPED_TRACE(setting);
    TempDir dir;
    const auto path = dir / "prefs.sqlite3";
    {
      eng::SetPrefs(std::make_unique<eng::SqlitePreferenceStore>(path));
      User& user = Game::User();
      user.SetIslands(ProfileIslands(Rules()));
      user.Init();
      user.FinishGuide.SetValue(true);
      FirstIslandEarns(user);
      Coins(user, 0, 300, 300);
      eng::SetPrefs(nullptr);
    }
    EXPECT_EXIT(BuyUnder(setting, path), testing::ExitedWithCode(eng::CommitCrashPoint::kExitStatus),
                "crash point: exiting");
    eng::SqlitePreferenceStore reopened(path);
    const bool kept = std::string(setting).starts_with("after");
    EXPECT_EQ(reopened.GetInt(Upgrades::LevelKey(UpgradeKind::BundleValue, 0), 0), kept ? 1 : 0);
    EXPECT_EQ(reopened.GetInt("Coins1"), kept ? 300 - price : 300);
    EXPECT_EQ(reopened.GetInt("Coins1_1"), kept ? 300 - price : 300);
  }
}

}  // namespace
}  // namespace GGame::test
