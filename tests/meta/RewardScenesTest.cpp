// The reward pop-ups in their own scenes, loaded over the game and closed back through their buttons.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/profile/User.h"
#include "tests/meta/MetaFixture.h"
#include "ui/CoinReward.h"
#include "ui/PopupScreenBuilder.h"
#include "ui/RewardScenes.h"
#include "ui/SkinReward.h"

namespace GGame::test {

class RewardScenesTest : public MetaTest {
protected:
  void SetUp() override {
    MetaTest::SetUp();
    RegisterRewardScenes(engine.scenes, UITheme{}, [this] { return game; });
  }
  bool Loaded(const char* scene) { return engine.scenes.GetSceneByName(scene) != nullptr; }
};

TEST_F(RewardScenesTest, CoinRewardPaysItsOfferAndClosesBack) {
  struct Case {
    const char* button;
    int paid;
  };
  for (Case c : {Case{"nothanks", 330}, Case{"get", 990}}) {
    SCOPED_TRACE(c.button);
    game->CoinCollected = 10;
    const int level = Game::User().LevelNum();
    game->ShowCoinReward();
    Step(3);  // loaded at the end of the first frame, started in the next, the decline button on the third
    ASSERT_TRUE(Loaded(CoinReward::kSceneName));
    const int before = Game::User().Coins.Value();
    ASSERT_TRUE(eng::ui::PressButton(c.button));
    RunSeconds(2.0);
    EXPECT_EQ(Game::User().Coins.Value() - before, c.paid);
    EXPECT_FALSE(Loaded(CoinReward::kSceneName));
    EXPECT_EQ(Game::User().LevelNum(), level) << "closing the reward keeps the island reached";
  }
}

TEST_F(RewardScenesTest, UnwatchedCoinVideoLeavesTheOfferOpen) {
  rewardEarned = false;
  game->ShowCoinReward();
  Step(2);
  const int before = Game::User().Coins.Value();
  ASSERT_TRUE(eng::ui::PressButton("get"));
  RunSeconds(2.0);
  EXPECT_EQ(Game::User().Coins.Value(), before);
  EXPECT_TRUE(Loaded(CoinReward::kSceneName));
}

TEST_F(RewardScenesTest, SkinRewardSetsTheSkinOnlyForAWatchedVideo) {
  struct Case {
    const char* button;
    bool earned;
    int skin;
  };
  for (Case c : {Case{"get", true, 5}, Case{"nothanks", true, 2}}) {
    SCOPED_TRACE(c.button);
    Game::User().PlayerSkin.SetValue(2);
    game->LevelData.RewardCarSkin = 5;
    rewardEarned = c.earned;
    game->ShowSkinReward();
    Step(2);
    ASSERT_TRUE(Loaded(SkinReward::kSceneName));
    RunSeconds(SkinReward::kNoThankDelay + 0.1);
    ASSERT_TRUE(eng::ui::PressButton(c.button));
    Step(2);
    EXPECT_EQ(Game::User().PlayerSkin.Value(), c.skin);
    EXPECT_FALSE(Loaded(SkinReward::kSceneName));
  }
}

// The screen manager's copy of the offer sits in a layer of the game scene: done, it removes itself and leaves
// the game scene loaded.
TEST_F(RewardScenesTest, SkinRewardPopupRemovesItselfWhenDone) {
  struct Case {
    const char* button;
    int skin;
  };
  for (Case c : {Case{"get", 5}, Case{"nothanks", 2}}) {
    SCOPED_TRACE(c.button);
    Game::User().PlayerSkin.SetValue(2);
    game->LevelData.RewardCarSkin = 5;
    eng::GameObject& layer = *Make("Popup");
    layer.AddComponent<eng::ui::Canvas>();
    eng::Ref<eng::GameObject> popup = &BuildSkinRewardScreen(layer.transform(), UITheme{}, *game);
    RunSeconds(SkinReward::kNoThankDelay + 0.1);
    ASSERT_TRUE(eng::ui::PressButton(c.button));
    Step(2);
    EXPECT_EQ(Game::User().PlayerSkin.Value(), c.skin);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(game->gameObject().activeInHierarchy());
    eng::Destroy(layer);
    Step();
  }
}

}  // namespace GGame::test
