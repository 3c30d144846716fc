#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/Launch.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"

namespace GGame::test {
namespace {

/// A fresh store per test, the profile reloaded from it, and a controller whose outside calls are recorded.
class GamePlayTest : public eng::test::EngineTest {
protected:
  void SetUp() override { eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>()); }
  void TearDown() override { eng::SetPrefs(nullptr); }

  GamePlay* CreateController() {
    // Reads the store at this moment, so entries a test wants loaded have to be set before
    // CreateController.
    Game::User().Init();  // what the first read of the profile does in a fresh process
    // An empty scene under the level's name lets the controller load it without any real content.
    engine.scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) {});
    eng::GameObject* object = Make("GamePlay");
    // Adding the component to an inactive object holds back its activation until SetActive(true),
    // when it is fully built with its links.
    object->SetActive(false);
    auto* game = object->AddComponent<GamePlay>(stand.ForGamePlay());
    object->SetActive(true);
    return game;
  }
  /// The first frame's calls into the island game, in order.
  std::vector<std::string> IslandCalls() const {
    std::vector<std::string> out;
    for (const std::string& call : calls)
      if (call.starts_with("InitHirePanel") || call.starts_with("ChangeIsland")) out.push_back(call);
    return out;
  }
  // Has to be declared before `calls`, which refers to its member: members are initialised in
  // order of declaration.
  StandInLinks stand;
  std::vector<std::string>& calls = stand.calls;
};

TEST_F(GamePlayTest, UnfinishedTutorialWipesTheWholeStoreAtCreation) {
  eng::Prefs().SetInt("LevelNum", 2);
  eng::Prefs().SetInt("Coins1_1", 999);
  eng::Prefs().SetInt("SoundEnable", 0);
  eng::Prefs().SetFloat("MusicVolume", 0.25f);
  eng::Prefs().SetString("ShopCars", "{}");  // another component's key
  CreateController();
  EXPECT_FALSE(eng::Prefs().HasKey("ShopCars"));
  EXPECT_EQ(Game::User().LevelNum(), 1);
  EXPECT_EQ(Game::User().BankedCoins(0)->Value(), 190);
  // The player's settings are not tutorial progress; one never set stays unset.
  EXPECT_FALSE(Game::User().SoundEnable.Value());
  EXPECT_FLOAT_EQ(eng::Prefs().GetFloat("MusicVolume"), 0.25f);
  EXPECT_FALSE(eng::Prefs().HasKey("EffectsVolume"));
}

TEST_F(GamePlayTest, FinishedTutorialKeepsTheStoreAndStartsOnTheStoredIsland) {
  eng::Prefs().SetInt("FinishGuide", 1);
  eng::Prefs().SetInt("LevelNum", 2);
  eng::Prefs().SetString("ShopCars", "{}");
  GamePlay* game = CreateController();
  Step();  // first frame
  EXPECT_TRUE(eng::Prefs().HasKey("ShopCars"));
  EXPECT_EQ(game->CurrentLevel, 2);
  // Levels count from 1 and islands from 0, so the stored level 2 becomes island 1.
  EXPECT_EQ(IslandCalls(), (std::vector<std::string>{"InitHirePanel 1", "ChangeIsland 1"}));
}

TEST_F(GamePlayTest, ResultsAreIgnoredInTheResultState) {
  GamePlay* game = CreateController();
  game->EnterGameState();
  game->GameSuccess();
  ASSERT_EQ(game->gameState, GameState::Result);
  // Read after the first result has been counted, so any further change comes from the two calls
  // that should be ignored.
  const int plays = Game::User().PlayCount.Value();
  game->GameSuccess();
  game->GameFail();
  EXPECT_EQ(Game::User().PlayCount.Value(), plays);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowResultUI"), 1);
  EXPECT_FALSE(game->isRestart);
}

// The controller reports a level's life to the analytics through its links: every start and failure with the
// level, the first of each once per level, and the result screens once they are up.
TEST_F(GamePlayTest, LevelReportsNameTheLevelAndTheFirstStartAndFailureOnce) {
  GamePlay* game = CreateController();
  Step();  // first frame
  game->CurrentLevel = Game::User().LevelNum();
  const int level = game->CurrentLevel;
  for (int round = 0; round < 2; ++round) {
    game->EnterGameState();
    game->GameFail();
    RunSeconds(2.0);
  }
  game->EnterGameState();
  game->GameSuccess();
  RunSeconds(1.0);
  const auto count = [&](const std::string& call) { return stand.Count(call + " " + std::to_string(level)); };
  EXPECT_EQ(stand.Count("Entered"), 1);
  EXPECT_EQ(count("LevelStarted"), 3);
  EXPECT_EQ(count("LevelFirstStarted"), 1);
  EXPECT_EQ(count("LevelFailed"), 2);
  EXPECT_EQ(count("LevelFirstFailed"), 1);
  EXPECT_EQ(count("FailShown"), 2);
  EXPECT_EQ(count("LevelSucceeded"), 1);
  EXPECT_EQ(count("SuccessShown"), 1);
}

TEST_F(GamePlayTest, StageIsReadyAboutEightTenthsOfASecondAfterStartUp) {
  GamePlay* game = CreateController();
  game->startUp = Make("Launch")->AddComponent<Launch>(*game);
  double readyAt = -1;
  for (int frame = 0; frame < 120 && readyAt < 0; ++frame) {
    Step();
    if (game->IsStageReady) readyAt = eng::Time::timeAsDouble();
  }
  EXPECT_GE(readyAt, 0.8);
  EXPECT_LE(readyAt, 1.0);
  EXPECT_EQ(game->gameState, GameState::Gaming);
  Step(40);
  EXPECT_FALSE(game->startUp);  // removed
}

TEST_F(GamePlayTest, PointerIsIgnoredUntilTheStageIsReadyAndOutsideTheGame) {
  GamePlay* game = CreateController();
  // The first of two conditions for a press: the stage is not ready yet. The next press has a
  // ready stage but fails on the game state.
  game->OnPointerDown(0, {10, 10});
  EXPECT_FALSE(game->m_isPressed);
  game->IsStageReady = true;
  game->OnPointerDown(0, {10, 10});  // still in the hall
  EXPECT_FALSE(game->m_isPressed);
  game->EnterGameState();
  game->OnPointerDown(0, {10, 10});
  EXPECT_TRUE(game->m_isPressed);
  // Only the pointer that started the press may end it, so lifting a second finger changes
  // nothing.
  game->OnPointerUp(1, {20, 20});  // another pointer
  EXPECT_TRUE(game->m_isPressed);
  game->OnPointerUp(0, {20, 20});
  EXPECT_FALSE(game->m_isPressed);
}

}  // namespace
}  // namespace GGame::test
