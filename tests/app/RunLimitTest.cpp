#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "ads/AdsAnalyticsBoot.h"
#include "app/GameApp.h"
#include "engine/core/Time.h"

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

}  // namespace
}  // namespace app::test
