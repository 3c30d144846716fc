/*
 * Drives the in-game HUD, the hall and its island list through button presses or their click
 * handlers, then checks the controller, the profile and the recorded calls. The fixture starts
 * each test in the playing state with an empty `calls` list. Two logs are in use: `calls` holds
 * what the screens ask of sound, analytics and ads, while `stand.calls` holds what is asked of the
 * island game. Tests that loop over cases share one game, so each round first sets or clears the
 * state it depends on.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/ui_screens/ScreensFixture.h"
#include "ui/GameScreen.h"
#include "ui/LevelItem.h"
#include "ui/MainScreen.h"

namespace GGame::test {
namespace {

// The press itself succeeds, so it is the handler that turns it down. `calls` is not cleared after
// GameFail, which therefore must not use a recorded service either.
TEST_F(ScreensTest, ResetIsIgnoredInTheResultState) {
  game->GameFail();
  game->ResetCount = 0;
  EXPECT_TRUE(Press(GameScreen::kResetButton));
  EXPECT_TRUE(calls.empty()) << "not even the button sound";
  EXPECT_EQ(game->ResetCount, 0);
}

// Counters, states and the replayed animation must be right as soon as the press returns; only the
// emptied pop-up layer is given a frame step first.
TEST_F(ScreensTest, ResetCountsRestartsAndReplaysTheButton) {
  SpawnInto(*ui->Popup);
  ui->GameScreen->IdleScreen->SetActive(false);
  game->ResetCount = 2;
  game->CoinCollected = 7;
  ASSERT_TRUE(Press(GameScreen::kResetButton));
  EXPECT_TRUE(Called("button sound"));
  EXPECT_TRUE(Called("PE_ResetClick 1"));
  EXPECT_EQ(game->ResetCount, 3);
  EXPECT_EQ(game->CoinCollected, 0) << "the game was reset";
  EXPECT_TRUE(game->IsGameState());
  EXPECT_TRUE(Shown(ui->GameScreen->IdleScreen.Get()));
  EXPECT_EQ(ui->GameScreen->BtnReset->currentStateName(), GameScreen::kClickState);
  Step();
  EXPECT_EQ(PopupCount(), 0u);
}

// Both conditions are needed: level 3 fails with the gate open, level 4 fails with it closed, and
// only level 4 with an open gate shows the ad. The recorder finishes the ad at once, so the
// "played" record is already there when the press returns.
TEST_F(ScreensTest, ResetInterstitialOnlyAboveLevelThreeAndThroughTheGate) {
  struct Case {
    int level;
    bool gate;
    bool shown;
  } cases[] = {{3, true, false}, {4, false, false}, {4, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    calls.clear();
    game->CurrentLevel = c.level;
    interstitialGate = c.gate;
    ASSERT_TRUE(Press(GameScreen::kResetButton));
    EXPECT_EQ(Called("interstitial"), c.shown);
    EXPECT_EQ(Called("played " + std::to_string(c.level)), c.shown);
  }
}

// The recorder answers the video request at once with `videoEarned`. The level is recorded in both
// rounds, but the 7 coins drop to 0 only when the reward was earned.
TEST_F(ScreensTest, SkipRecordsTheLevelAndResetsOnlyWhenRewarded) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded);
    calls.clear();
    videoEarned = rewarded;
    game->CurrentLevel = 2;
    game->CoinCollected = 7;
    ui->GameScreen->OnClickSkip();
    EXPECT_TRUE(Called("rewarded SkipReward"));
    EXPECT_TRUE(Called("last video 2"));
    EXPECT_EQ(game->CoinCollected, rewarded ? 0 : 7);
  }
}

TEST_F(ScreensTest, WithoutAnAdManagerASkipCountsAsNotWatched) {
  // Replaces the fixture's recorder for the rest of the test, so the outcome is read from the game
  // and not from `calls`.
  ScreenServices::Override theGames(ScreenServices::Game());
  game->CoinCollected = 7;
  ui->GameScreen->OnClickSkip();
  EXPECT_EQ(game->CoinCollected, 7);
  EXPECT_TRUE(game->IsGameState());
}

TEST_F(ScreensTest, BackButtonEntersTheHall) {
  ui->GameScreen->OnClickBack();
  EXPECT_EQ(game->gameState, GameState::Hall);
  EXPECT_TRUE(Shown(&ui->MainScreen->gameObject()));
}

TEST_F(ScreensTest, SettingsButtonOpensTheSettingsOverlay) {
  ASSERT_TRUE(Press(GameScreen::kSettingsButton));
  EXPECT_TRUE(Called("button sound"));
  EXPECT_EQ(ui->Top->childCount(), 1);
}

// The hall's island list: the current island goes back to play as it was, another opened island is sailed to as
// its gate does, an island whose port is unpaid does nothing. No entry restarts the game or counts a new start.
TEST_F(ScreensTest, HallListGoesBackToPlayOrSailsToAnOpenedIsland) {
  User& user = Game::User();
  user.SetLevelNum(2);
  user.PortPart(1, 1)->SetValue(0);
  user.PortPart(1, 2)->SetValue(0);
  user.PortPart(1, 3)->SetValue(0);  // island 2 opened; island 3's port unpaid
  const struct {
    int tapped;
    GameState state;
    const char* sail;  // what the island game is asked, if anything
  } cases[] = {{3, GameState::Hall, nullptr}, {2, GameState::Gaming, nullptr}, {1, GameState::Gaming, "SailTo 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapped);
    // An earlier case may have left the hall, so each one enters it again. The log is cleared and
    // the play count taken after that, so that only the tap is measured.
    game->EnterHallState();
    stand.calls.clear();
    const int plays = user.CurrentPlayCount;
    ui->MainScreen->OnClickLevel(c.tapped);
    EXPECT_EQ(game->gameState, c.state);
    // Sail targets count from 0, so tapping island 1 must ask for "SailTo 0" exactly once.
    EXPECT_EQ(std::count(stand.calls.begin(), stand.calls.end(), "SailTo 0"), c.sail ? 1 : 0);
    EXPECT_EQ(user.CurrentPlayCount, plays) << "no new start";
    EXPECT_EQ(user.LevelNum(), 2) << "the gate's travel stores the island, not the list";
  }
}

TEST_F(ScreensTest, HallCloseReturnsToPlayWithoutANewStart) {
  game->EnterHallState();
  const int plays = Game::User().CurrentPlayCount;
  calls.clear();
  ASSERT_TRUE(Press(MainScreen::kCloseButton));
  EXPECT_EQ(game->gameState, GameState::Gaming);
  EXPECT_EQ(Game::User().CurrentPlayCount, plays);
}

// One list item is reset to each level in turn, so a status left on from the level before would
// show up. With island 2 current, island 1 is unlocked, 2 is new and 3 is locked; the inner loop
// checks that only the expected mark is active.
TEST_F(ScreensTest, LevelItemShowsStatusAndColourForTheCurrentIsland) {
  Game::User().SetLevelNum(2);
  ui->ShowHallUI();
  LevelItem* item = engine.Find("level1")->GetComponent<LevelItem>();
  const struct {
    int level;
    eng::GameObject* shown;
    glm::vec4 color;
  } cases[] = {{1, item->UnlockStatus.Get(), item->LevelTextColorUnlock},
               {2, item->NewStatus.Get(), item->LevelTextColorUnlock},
               {3, item->LockStatus.Get(), item->LevelTextColorLock}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    item->Reset(c.level);
    EXPECT_EQ(item->LevelText->text, std::to_string(c.level));
    EXPECT_EQ(item->LevelText->color, c.color);
    for (eng::GameObject* status : {item->UnlockStatus.Get(), item->NewStatus.Get(), item->LockStatus.Get()})
      EXPECT_EQ(status->activeSelf(), status == c.shown);
  }
}

TEST_F(ScreensTest, PressingTheCurrentIslandInTheHallPlaysOn) {
  Game::User().SetLevelNum(2);
  game->EnterHallState();
  ASSERT_TRUE(Press("level2"));
  EXPECT_EQ(game->gameState, GameState::Gaming);
  // "SailTo 1" would be island 2 itself: playing on must not start a voyage to the island the
  // player is already on.
  EXPECT_EQ(std::count(stand.calls.begin(), stand.calls.end(), "SailTo 1"), 0);
}

}  // namespace
}  // namespace GGame::test
