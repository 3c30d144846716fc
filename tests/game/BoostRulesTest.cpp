#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/IncomeBoost.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

// The shipped boost, and a bad boost.json refused naming its file and entry (a designer's typo never runs a
// zero-second or hundredfold boost).
TEST(BoostRules, ShippedRulesLoadAndBadEntriesAreNamed) {
  ContentError error;
  const auto shipped = ReadBoostRules(error);
  ASSERT_TRUE(shipped) << error.Message();
  EXPECT_EQ(shipped->seconds, 180);
  EXPECT_EQ(shipped->multiplier, 2);

  const struct {
    const char* text;
    const char* entry;
  } cases[] = {{R"({"multiplier": 2})", "/seconds"},
               {R"({"seconds": 0, "multiplier": 2})", "/seconds"},
               {R"({"seconds": 1.5, "multiplier": 2})", "/seconds"},
               {R"({"seconds": 180, "multiplier": 11})", "/multiplier"},
               {R"({"seconds": 180, "multiplier": "2"})", "/multiplier"},
               {R"([180, 2])", ""}};
  const std::filesystem::path root = ContentRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    std::ofstream(dir.Path() / BoostRules::kPath) << c.text;
    ContentRoot() = dir.Path();
    ContentError bad;
    EXPECT_FALSE(ReadBoostRules(bad));
    ContentRoot() = root;
    EXPECT_EQ(bad.path, (dir.Path() / BoostRules::kPath).string());
    EXPECT_EQ(bad.entry, c.entry);
  }
}

}  // namespace
}  // namespace GGame::test
