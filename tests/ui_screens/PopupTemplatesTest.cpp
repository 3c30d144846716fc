// The result, revive and pause pop-ups as the manager spawns them from its templates, driven through their buttons.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui_screens/ScreensFixture.h"
#include "ui/AdFlow.h"
#include "ui/PausedScreen.h"

namespace GGame::test {

class PopupTemplatesTest : public ScreensTest {
protected:
  void SetUp() override {
    ScreensTest::SetUp();
    videoEarned = true;
    AdFlow::ReadyCheck() = [](AdPlacement) { return true; };
  }
  void TearDown() override {
    AdFlow::ReadyCheck() = nullptr;
    eng::Time::setTimeScale(1.0f);
    ScreensTest::TearDown();
  }
};

TEST_F(PopupTemplatesTest, EachPopupsButtonsFinishItsFlowAndEmptyTheLayer) {
  struct Case {
    const char* screen;
    void (*show)(UIManager&);
    const char* button;
    bool earned;
    const char* video;  // the rewarded placement asked for, if any
  };
  const Case cases[] = {
      {"SuccScreen", [](UIManager& m) { m.ShowSuccScreen(); }, "next", true, nullptr},
      {"FailScreen", [](UIManager& m) { m.ShowFailUI(); }, "nothanks", true, nullptr},
      {"FailScreen", [](UIManager& m) { m.ShowFailUI(); }, "skip", true, "rewarded SkipReward"},
      {"FailScreen", [](UIManager& m) { m.ShowFailUI(); }, "skip", false, "rewarded SkipReward"},
      {"FailScreen", [](UIManager& m) { m.ShowFailUI(); }, "revive", true, "rewarded Revive"},
      // Declining a revive opens the completion pop-up, which restarts the island once its animation ends.
      {"ReviveScreen", [](UIManager& m) { m.ShowReviveScreen(); }, "nothanks", true, nullptr},
      {"ReviveScreen", [](UIManager& m) { m.ShowReviveScreen(); }, "retry", true, "rewarded Retry"},
      {"ReviveScreen2", [](UIManager& m) { m.ShowReviveScreen2(); }, "nothanks", true, nullptr},
      {"ReviveScreen2", [](UIManager& m) { m.ShowReviveScreen2(); }, "retry", true, "rewarded Retry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    calls.clear();
    videoEarned = c.earned;
    Game::User().SetLevelNum(1);  // each case from the first island, with islands it could move on to
    const int before = Game::User().LevelNum();
    c.show(*ui);
    Step();
    ASSERT_EQ(PopupCount(), 1u);
    EXPECT_EQ(ui->Popup->GetChild(0)->gameObject().name, c.screen);
    RunSeconds(2.1);  // the revive pop-ups offer their decline button after 2 s
    ASSERT_TRUE(Press(c.button));
    RunSeconds(3.0);
    if (c.video) {
      EXPECT_TRUE(Called(c.video));
    }
    EXPECT_EQ(Game::User().LevelNum(), before) << "the island changes only through a port and its gate";
    EXPECT_EQ(PopupCount(), 0u) << "the flow ends in the playing state with an empty pop-up layer";
    ui->ClearLayer(ui->Popup.Get());
    Step();
  }
}

// A video offer without a ready video waits: its button is not live and shows its loading mark until a video has
// loaded, then one tap asks for the video.
TEST_F(PopupTemplatesTest, FailScreenVideoOffersWaitForAVideoThenAskForIt) {
  struct Case {
    const char* button;
    AdPlacement placement;
    const char* video;
  } cases[] = {{"skip", AdPlacement::SkipReward, "rewarded SkipReward"},
               {"revive", AdPlacement::Revive, "rewarded Revive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    calls.clear();
    bool loaded = false;
    AdFlow::ReadyCheck() = [&loaded, placement = c.placement](AdPlacement p) { return p != placement || loaded; };
    ui->ShowFailUI();
    RunSeconds(1.0);
    const eng::ui::Button* button = eng::ui::FindButton(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable()) << "waiting";
    EXPECT_TRUE(button->transform().Find("Loading")->gameObject().activeSelf());
    EXPECT_FALSE(Press(c.button));
    EXPECT_FALSE(Called(c.video)) << "nothing asked for a video that is not there";
    loaded = true;
    RunSeconds(0.6);
    EXPECT_TRUE(button->interactable()) << "live once a video is ready";
    ASSERT_TRUE(Press(c.button));
    EXPECT_TRUE(Called(c.video));
    ui->ClearLayer(ui->Popup.Get());
    Step();
  }
  AdFlow::ReadyCheck() = [](AdPlacement) { return true; };
}

TEST_F(PopupTemplatesTest, DecliningARevivePastTheLastIslandKeepsTheLastIsland) {
  using Show = void (*)(UIManager&);
  for (Show show :
       {Show([](UIManager& m) { m.ShowReviveScreen(); }), Show([](UIManager& m) { m.ShowReviveScreen2(); })}) {
    Game::User().SetLevelNum(Game::User().IslandCount());
    show(*ui);
    Step();
    RunSeconds(2.1);
    ASSERT_TRUE(Press("nothanks"));
    RunSeconds(3.0);
    EXPECT_EQ(Game::User().LevelNum(), Game::User().IslandCount());
    ui->ClearLayer(ui->Popup.Get());
    Step();
  }
}

TEST_F(PopupTemplatesTest, UnwatchedRetryKeepsTheReviveOfferOpen) {
  videoEarned = false;
  ui->ShowReviveScreen2();
  Step();
  ASSERT_TRUE(Press("retry"));
  RunSeconds(1.0);
  EXPECT_EQ(PopupCount(), 1u);
  EXPECT_EQ(Game::User().LevelNum(), 1);
}

TEST_F(PopupTemplatesTest, PauseStopsTimeUntilItIsTapped) {
  ui->ShowPausedScreen();
  Step();
  ASSERT_NE(PausedScreen::Instance(), nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // A tap away from the middle, where the pop-up shows only its dimmed backdrop.
  const glm::vec2 at{100, 300};
  eng::ui::GetEventSystem().Process(eng::ui::PointerKind::Down, 1, at);
  eng::ui::GetEventSystem().Process(eng::ui::PointerKind::Up, 1, at);
  Step();
  EXPECT_EQ(PausedScreen::Instance(), nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace GGame::test
