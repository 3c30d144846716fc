#pragma once
// The game exactly as the binary builds it (app::ComposeGame), run headless through the real frame loop on a fixed
// frame clock. Stand-ins only at the platform edge: the SQLite store in a folder of its own, the desktop ad network
// (its countdown runs on the frame clock), the analytics file beside the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "ads/AdsAnalyticsBoot.h"
#include "app/GameComposition.h"
#include "app/GameLinks.h"
#include "app/Options.h"
#include "audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GamePlay.h"
#include "game/core/IslandLayout.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/HirePanel.h"
#include "ui/UIManager.h"

namespace app::test {

class ComposedGameTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  std::filesystem::path dir;
  Options options;
  std::unique_ptr<eng::Engine> engine;
  /// Every clip the audio manager's players have played since the game was built.
  std::set<std::string> heard;

  void SetUp() override {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir = std::filesystem::temp_directory_path() / ("crowd-whole-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.headless = options.fast = true;
    options.seed = 1;
    options.prefsPath = (dir / "p.sqlite3").string();
    engine = std::make_unique<eng::Engine>();
    // The store as an earlier session of the shipped islands left it: a test writes the profile it starts from
    // before Compose.
    eng::SetPrefs(std::make_unique<eng::SqlitePreferenceStore>(options.prefsPath));
    GGame::ContentError error;
    auto layouts = GGame::LoadAllIslandLayouts(error);
    auto rules = layouts ? GGame::ReadProgression(*layouts, error) : std::nullopt;
    ASSERT_TRUE(rules) << error.Message();
    GGame::StartWithRules(std::move(*rules));
  }
  void TearDown() override {
    engine.reset();
    eng::SetPrefs(nullptr);
    std::filesystem::remove_all(dir);
  }

  /// Called right after the composition, before the first frame: where a test puts a stand-in of its own.
  virtual void OnComposed() {}

  /// Builds the game as the binary does from the store as the test left it, and runs until the stage is ready.
  void Compose() {
    eng::SetPrefs(nullptr);             // the earlier session ends; the game opens the store itself
    GGame::ResetAdsAnalyticsStatics();  // a fresh process
    ASSERT_TRUE(ComposeGame(*engine, options));
    OnComposed();
    ASSERT_TRUE(RunUntil([] { return GGame::GamePlay::Instance() && GGame::GamePlay::Instance()->IsStageReady; }, 10));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine->loop.Step(kFrame);
      ListenToAudioManager();
    }
  }
  void RunSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
  /// Steps frames until done holds, at most `seconds` of frames; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  /// The composed game's tutorial and hiring (valid after Compose).
  static GGame::GameModels& Models() { return *GameLinks::Process().models; }
  /// The screen manager's hiring panel, or null.
  static GGame::HirePanel* Panel() {
    GGame::UIManager* screens = GGame::UIManager::Instance();
    return screens ? screens->HirePop.Get() : nullptr;
  }
  bool Press(const char* button) {
    Step();  // a screen opened this frame lays out first
    return eng::ui::PressButton(button);
  }

private:
  void ListenToAudioManager() {
    if (GGame::AudioManager* audio = GGame::AudioManager::Instance())
      for (const auto& source : audio->audioSourceList())
        if (source && source->isPlaying() && source->clip) heard.insert(source->clip->name());
  }
};

}  // namespace app::test
