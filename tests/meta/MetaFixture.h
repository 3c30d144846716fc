/*
 * Gives each test a running game with the guide finished and a level scene registered, and sends
 * requests for rewarded videos to a recorder. The recorder logs the placement and calls back
 * before it returns, so a test can check the outcome straight after a click. rewardEarned and
 * videoReady are read at the moment of use and may change between requests.
 */
#pragma once
// A headless engine with a game controller, an in-memory store and screen services that record the rewarded videos
// the screens ask for.
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"
#include "tests/ui_screens/SilentScreenServices.h"
#include "ui/AdFlow.h"

namespace GGame::test {

class MetaTest : public eng::test::EngineTest {
protected:
  std::vector<std::string> calls;
  bool rewardEarned = true;
  bool videoReady = true;
  StandInLinks stand;
  GamePlay* game = nullptr;

  class VideoRecorder : public SilentScreenServices {
  public:
    explicit VideoRecorder(MetaTest& test) : test_(test) {}
    void ShowRewardedVideo(AdCallback done, AdPlacement p) override {
      test_.calls.push_back(std::string("rewarded ") + AdPlacementName(p));
      done(true, test_.rewardEarned, Advertiser::AdMob);
    }

  private:
    MetaTest& test_;
  };
  VideoRecorder recorder{*this};
  // Declared after the recorder it refers to, so it is destroyed first.
  ScreenServices::Override recording{recorder};

  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().FinishGuide.SetValue(true);
    engine.scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) {});
    game = Make("GamePlay")->AddComponent<GamePlay>(stand.ForGamePlay());
    AdFlow::ReadyCheck() = [this](AdPlacement) { return videoReady; };
    Step();
  }
  // The check captures this fixture, so it must not outlive it.
  void TearDown() override { AdFlow::ReadyCheck() = nullptr; }
};

}  // namespace GGame::test
