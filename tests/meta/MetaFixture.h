#pragma once
// A headless engine with a game controller, an in-memory store and ad links that record what screens ask for.
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"
#include "ui/AdFlow.h"
#include "ui/ScreenLinks.h"

namespace GGame::test {

class MetaTest : public eng::test::EngineTest {
protected:
  std::vector<std::string> calls;
  bool rewardEarned = true;
  bool videoReady = true;
  StandInLinks stand;
  GamePlay* game = nullptr;

  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().FinishGuide.SetValue(true);
    engine.scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) {});
    game = Make("GamePlay")->AddComponent<GamePlay>(stand.ForGamePlay());
    ScreenLinks& links = ScreenLinks::Current();
    links = {};
    links.ShowRewardedVideo = [this](ScreenLinks::RewardedDone done, AdPlacement p) {
      calls.push_back(std::string("rewarded ") + AdPlacementName(p));
      done(true, rewardEarned, Advertiser::AdMob);
    };
    AdFlow::ReadyCheck() = [this](AdPlacement) { return videoReady; };
    Step();
  }
  void TearDown() override {
    ScreenLinks::Current() = {};
    AdFlow::ReadyCheck() = nullptr;
  }
};

}  // namespace GGame::test
