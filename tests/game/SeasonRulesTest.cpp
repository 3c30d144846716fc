#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Season.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

// The shipped season rules, and a bad season.json refused naming its file and entry.
TEST(SeasonRules, ShippedRulesLoadAndBadEntriesAreNamed) {
  ContentError error;
  const auto shipped = ReadSeasonRules(error);
  ASSERT_TRUE(shipped) << error.Message();
  EXPECT_EQ(shipped->priceRaisePercent, 25);
  EXPECT_EQ(shipped->bonusPercent, 10);

  const struct {
    const char* text;
    const char* entry;
  } cases[] = {{R"({"bonusPercent": 10})", "/priceRaisePercent"},
               {R"({"priceRaisePercent": -1, "bonusPercent": 10})", "/priceRaisePercent"},
               {R"({"priceRaisePercent": 50.5, "bonusPercent": 10})", "/priceRaisePercent"},
               {R"({"priceRaisePercent": 50, "bonusPercent": 1001})", "/bonusPercent"},
               {R"({"priceRaisePercent": 50, "bonusPercent": "10"})", "/bonusPercent"},
               {R"([50, 10])", ""},
               {R"({"priceRaisePercent": 50,)", ""}};
  const std::filesystem::path root = ContentRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    std::ofstream(dir.Path() / SeasonRules::kPath) << c.text;
    ContentRoot() = dir.Path();
    ContentError bad;
    EXPECT_FALSE(ReadSeasonRules(bad));
    ContentRoot() = root;
    EXPECT_EQ(bad.path, (dir.Path() / SeasonRules::kPath).string());
    EXPECT_EQ(bad.entry, c.entry);
    EXPECT_FALSE(bad.what.empty());
  }
}

// Prices rise by the factor once per season played before; the bonus's fractions carry over, so bundles of 1
// earn it as well as big ones, and nothing is lost or made up over a run of bundles.
TEST(SeasonRules, PricesRiseAndTheBonusPaysOnSmallBundles) {
  eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
  const struct {
    int stored;  // "Season"; 0 stands for a store without the key
    int price;   // of a base price of 100
    int bonus;   // percent
    int paidForTenOnes;
  } cases[] = {{0, 100, 0, 10}, {1, 100, 0, 10}, {2, 150, 10, 11}, {3, 225, 20, 12}, {-4, 100, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::Prefs().DeleteAll();
    if (c.stored != 0) eng::Prefs().SetInt(Season::kKey, c.stored);
    Season season;
    season.Load({.priceRaisePercent = 50, .bonusPercent = 10});
    EXPECT_EQ(season.Price(100), c.price);
    EXPECT_EQ(season.BonusPercent(), c.bonus);
    int paid = 0;
    for (int i = 0; i < 10; ++i) paid += season.Paid(1);
    EXPECT_EQ(paid, c.paidForTenOnes);
    EXPECT_EQ(season.Paid(1000), 1000 + 10 * c.bonus);
  }
  eng::SetPrefs(nullptr);
}

}  // namespace
}  // namespace GGame::test
