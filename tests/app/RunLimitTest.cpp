#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "ads/AdsAnalyticsBoot.h"
#include "app/GameApp.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/StoreLock.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace app::test {
namespace {

// The pause screen sets the time scale to 0; a run limited by --seconds must end anyway.
TEST(RunLimitTest, SecondsEndARunWithThePauseScreenOpen) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("crowd-runlimit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  GGame::ResetAdsAnalyticsStatics();
  Options options;
  options.headless = options.fast = true;
  options.seed = 1;
  options.prefsPath = (dir / "p.sqlite3").string();
  options.debugScreen = "pause";
  options.seconds = 4;
  options.frames = 3000;  // the backstop when the limit counts paused time
  int64_t frames = 0;
  {
    GameApp game(options);
    EXPECT_EQ(game.Run(), 0);
    frames = eng::Time::frameCount();
  }
  EXPECT_LE(frames, 4 * 60 + 2);
  std::filesystem::remove_all(dir);
}

// The lock file cannot be made (a folder stands in its place), so another copy could share the store: the game
// plays on from the saved progress, shows that nothing is saved, and leaves the file as it was.
TEST(RunLimitTest, AStoreWhoseLockCannotBeTakenIsPlayedWithoutSaving) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("crowd-unguarded-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "p.sqlite3";
  {
    eng::SqlitePreferenceStore saved(path);
    saved.SetInt("FinishGuide", 1);
    saved.SetInt("Coins1_1", 333);
  }
  std::filesystem::create_directories(eng::StoreLock::LockPath(path));
  GGame::ResetAdsAnalyticsStatics();
  Options options;
  options.headless = options.fast = options.autoplay = true;
  options.seed = 1;
  options.prefsPath = path.string();
  options.seconds = 20;
  std::vector<bool> notices;
  int spendable = 0;
  eng::Trace::SetObserver([&](const nlohmann::ordered_json& line) {
    if (line.value("ev", "") == "unsaved_notice") notices.push_back(line.value("shown", false));
    if (line.value("ev", "") == "start") spendable = GGame::Game::User().IslandCoins(0)->Value();
  });
  {
    GameApp game(options);
    EXPECT_EQ(game.Run(), 0);
  }
  eng::Trace::SetObserver({});
  EXPECT_EQ(notices, std::vector<bool>{true});
  EXPECT_EQ(spendable, 333);
  {
    eng::SqlitePreferenceStore after(path);
    EXPECT_EQ(after.GetInt("Coins1_1"), 333);
    EXPECT_FALSE(after.HasKey("LevelNum")) << "the session wrote the store";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app::test
