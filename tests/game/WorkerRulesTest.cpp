/*
 * Reads worker rules from the content root in use, then from a temporary folder holding one broken
 * file per case. A broken file has to yield no rules, with an error carrying the file's path and
 * the slash-separated place of the bad value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/Content.h"
#include "game/crowd/WorkerRules.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

// The shipped worker rules, and a bad workers.json refused naming its file and entry.
TEST(WorkerRules, ShippedRulesLoadAndBadEntriesAreNamed) {
  ContentError error;
  const auto shipped = ReadWorkerRules(error);
  ASSERT_TRUE(shipped) << error.Message();
  EXPECT_FALSE(shipped->Prices(1, WorkerKind::Leader).empty());
  EXPECT_FALSE(shipped->Prices(1, WorkerKind::Collector).empty());
  EXPECT_TRUE(shipped->Prices(99, WorkerKind::Leader).empty());
  EXPECT_GT(shipped->Pace(0).speed, 0.0f);
  EXPECT_EQ(shipped->Pace(50).carry, shipped->levels.back().carry);  // a level past the list keeps the last

  // Valid levels shared by the island cases, leaving the island entry as the one thing to refuse.
  const std::string levels = R"("levels": [{"speed": 4, "carry": 6}])";
  // Entries count from zero: leaderPrices [10, 0] is refused at /islands/0/leaderPrices/1. A
  // missing key is named where it would stand, and a file that is no object gives an empty entry.
  const struct {
    std::string text;
    const char* entry;
  } cases[] = {
      {R"({"levels": [{"speed": 4, "carry": 6}]})", "/islands"},
      {R"({"islands": [{"island": 2}], )" + levels + "}", "/islands/0/island"},
      {R"({"islands": [{"island": 1, "leaderPrices": [10, 0]}], )" + levels + "}", "/islands/0/leaderPrices/1"},
      {R"({"islands": [{"island": 1, "collectorPrices": [1.5]}], )" + levels + "}", "/islands/0/collectorPrices/0"},
      {R"({"islands": [{"island": 1, "leaderPrices": 10}], )" + levels + "}", "/islands/0/leaderPrices"},
      {R"({"islands": [], "levels": []})", "/levels"},
      {R"({"islands": [], "levels": [{"speed": 0, "carry": 6}]})", "/levels/0/speed"},
      {R"({"islands": [], "levels": [{"speed": 4, "carry": 29}]})", "/levels/0/carry"},
      {R"({"islands": [], "levels": [{"speed": 4}]})", "/levels/0/carry"},
      {R"([1, 2])", ""},
  };
  // A copy, since the loop assigns through the reference ContentRoot() returns.
  const std::filesystem::path root = ContentRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // read.
    std::ofstream(dir.Path() / WorkerRules::kPath) << c.text;
    ContentRoot() = dir.Path();
    ContentError bad;
    EXPECT_FALSE(ReadWorkerRules(bad));
    ContentRoot() = root;
    EXPECT_EQ(bad.path, (dir.Path() / WorkerRules::kPath).string());
    EXPECT_EQ(bad.entry, c.entry);
  }
}

}  // namespace
}  // namespace GGame::test
