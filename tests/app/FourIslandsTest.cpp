// The game as the binary runs it, headless and fast, with the autoplay bot. With a fourth island written as data
// only (tests/content/four-islands): started on island 3 one opening short of its way, it must open that way, pay the
// port, travel to island 4 and open everything there; started from a fresh profile, it must play all four islands.
// With the shipped content, a fresh profile is played through all six.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "ads/AdsAnalyticsBoot.h"
#include "app/GameApp.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/core/Content.h"

namespace app::test {
namespace {

std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& path) {
  std::vector<nlohmann::json> events;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

bool Has(const std::vector<nlohmann::json>& events, const nlohmann::json& wanted) {
  for (const nlohmann::json& e : events) {
    bool all = true;
    for (const auto& [key, value] : wanted.items()) all = all && e.contains(key) && e[key] == value;
    if (all) return true;
  }
  return false;
}

// Island 3 with all but bus stop 8 open (8 of its 9 counted openings), cash for that stop and the port.
void WriteIslandThreeAlmostDone(const std::filesystem::path& store) {
  eng::SqlitePreferenceStore prefs(store.string());
  for (const char* key : {"FinishGuide", "UnLockBustop3_1", "UnLockBustop3_2", "UnLockDorm3_1", "UnLockDorm3_2",
                          "UnLockDorm3_3", "UnLockWooden3_1", "UnLockDalgona3_1", "UnLockBridge3_1"})
    prefs.SetInt(key, 1);
  prefs.SetInt("LevelNum", 3);
  prefs.SetInt("UnlockIsland3count", 8);
  prefs.SetInt("RecruiterIdx3", 4);
  prefs.SetInt("GuradIdx3", 16);
  prefs.SetInt("Coins3_1", 800);
}

// A temporary folder of its own for each test's store and trace.
std::filesystem::path FreshDir(const char* name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs the game as the binary does with --content on a content folder: headless, fast, autoplay, seed 1.
void Play(const std::filesystem::path& dir, double seconds, const std::filesystem::path& content) {
  const std::filesystem::path shipped = GGame::ContentRoot();
  GGame::ResetAdsAnalyticsStatics();
  Options options;
  options.headless = options.fast = options.autoplay = true;
  options.seed = 1;
  options.seconds = seconds;
  options.prefsPath = (dir / "p.sqlite3").string();
  options.tracePath = (dir / "trace.jsonl").string();
  options.contentDir = content.string();
  GGame::ContentRoot() = options.contentDir;  // as the binary's main does with --content
  {
    GameApp game(options);
    EXPECT_EQ(game.Run(), 0);
  }
  GGame::ContentRoot() = shipped;
}

void PlayFourIslands(const std::filesystem::path& dir, double seconds) { Play(dir, seconds, CROWD_FOUR_ISLANDS_DIR); }

// Everything island 4 holds opens.
void ExpectIslandFourOpen(const std::vector<nlohmann::json>& trace) {
  EXPECT_TRUE(Has(trace, {{"ev", "travel"}, {"island", 4}, {"back", false}}));
  EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "BusStop"}, {"idx", 9}, {"island", 4}}));
  EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "UnlockZone"}, {"idx", 9}, {"island", 4}}));
  EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "UnlockWooden"}, {"idx", 4}, {"island", 4}}));
}

TEST(FourIslandsTest, AutoplayReachesTheFourthIslandAndOpensItToItsEnd) {
  const std::filesystem::path dir = FreshDir("crowd-four-islands");
  WriteIslandThreeAlmostDone(dir / "p.sqlite3");
  PlayFourIslands(dir, 420);

  const std::vector<nlohmann::json> trace = ReadTrace(dir / "trace.jsonl");
  // Island 3's last opening counts toward its own counter and opens its way; its port is paid; the gate leads on.
  EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "BusStop"}, {"idx", 8}, {"island", 3}}));
  for (int part = 1; part <= 3; ++part)
    EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "UnlockPort"}, {"island", 3}, {"part", part}})) << part;
  ExpectIslandFourOpen(trace);

  // The fourth island's values are stored under keys made from its number.
  eng::SqlitePreferenceStore after((dir / "p.sqlite3").string());
  EXPECT_EQ(after.GetInt("LevelNum"), 4);
  EXPECT_EQ(after.GetInt("UnlockIsland3count"), 9);
  for (const char* paid : {"UnLock4_1", "UnLock4_2", "UnLock4_3"}) EXPECT_EQ(after.GetInt(paid, -1), 0) << paid;
  for (const char* open : {"UnLockBustop4_1", "UnLockDorm4_1", "UnLockWooden4_1"})
    EXPECT_EQ(after.GetInt(open), 1) << open;
  EXPECT_EQ(after.GetInt("RecruiterIdx4"), 2);
  EXPECT_EQ(after.GetInt("GuradIdx4"), 4);
  EXPECT_TRUE(after.HasKey("Coins4_1"));
  std::filesystem::remove_all(dir);
}

TEST(FourIslandsTest, AFreshProfileIsPlayedThroughAllFourIslands) {
  const std::filesystem::path dir = FreshDir("crowd-four-islands-fresh");
  PlayFourIslands(dir, 2400);  // the bot opens island 4's last building at about 2,130 s of game time
  const std::vector<nlohmann::json> trace = ReadTrace(dir / "trace.jsonl");
  EXPECT_TRUE(Has(trace, {{"ev", "tutorial_end"}}));
  for (int island = 2; island <= 3; ++island)
    EXPECT_TRUE(Has(trace, {{"ev", "travel"}, {"island", island}, {"back", false}})) << island;
  ExpectIslandFourOpen(trace);
  // With every island open the bot goes on to a new season, back on island 1.
  EXPECT_TRUE(Has(trace, {{"ev", "season"}, {"season", 2}}));
  eng::SqlitePreferenceStore after((dir / "p.sqlite3").string());
  EXPECT_EQ(after.GetInt("Season"), 2);
  EXPECT_EQ(after.GetInt("LevelNum"), 1);
  std::filesystem::remove_all(dir);
}

// The shipped game from a fresh profile: the bot plays all six islands to their last opening; the moment every
// island is open is told once, then the bot takes the new season it offers, and the next start (in the new
// season, nothing open) does not tell it again.
TEST(ShippedIslandsTest, AFreshProfileIsPlayedThroughAllSixIslandsAndToldOnceWhenAllAreOpen) {
  const std::filesystem::path dir = FreshDir("crowd-six-islands-fresh");
  Play(dir, 10600, GGame::ContentRoot());  // the bot opens island 6's last building at about 10,000 s of game time
  const std::vector<nlohmann::json> trace = ReadTrace(dir / "trace.jsonl");
  for (int island = 2; island <= 6; ++island)
    EXPECT_TRUE(Has(trace, {{"ev", "travel"}, {"island", island}, {"back", false}})) << island;
  EXPECT_TRUE(Has(trace, {{"ev", "unlock"}, {"kind", "UnlockDalgona"}, {"idx", 6}, {"island", 6}}));
  const auto told = [&dir] {
    int count = 0;
    for (const nlohmann::json& e : ReadTrace(dir / "trace.jsonl")) count += e.value("ev", "") == "all_islands_open";
    return count;
  };
  EXPECT_EQ(told(), 1);
  EXPECT_TRUE(Has(trace, {{"ev", "season"}, {"season", 2}}));
  {
    eng::SqlitePreferenceStore after((dir / "p.sqlite3").string());
    EXPECT_EQ(after.GetInt("Season"), 2);
    EXPECT_EQ(after.GetInt("AllIslandsOpenShown"), 0) << "the next season's end is told again";
  }
  Play(dir, 30, GGame::ContentRoot());
  EXPECT_EQ(told(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app::test
