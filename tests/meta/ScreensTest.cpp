/*
 * Runs single UI components against the fixture's game: the revive offer, the progress display,
 * the skip button and the coin offer. Most tests hang a component on a bare object, give it only
 * the child labels or images it will write to, step the engine and read its fields back. One test
 * builds whole revive pop-ups instead, because their animations decide when things happen. Widget
 * pointers have to be assigned before the first step. Level, coins and the ad outcome are set on
 * the shared game and fixture before the action that reads them.
 */
#include <gtest/gtest.h>

#include "analytics/GAWrapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/FakeAnalyticsSdk.h"
#include "platform/Services.h"
#include "tests/meta/MetaFixture.h"
#include "ui/CoinReward.h"
#include "ui/PopupScreenBuilder.h"
#include "ui/ProgressUI.h"
#include "ui/ReviveScreen2.h"
#include "ui/SkipButton.h"

namespace GGame::test {

namespace {
// Puts the component on a child object of its own, so a widget can be hidden without hiding its
// parent. The returned pointer does not own the component.
template <class T>
T* AddWith(eng::GameObject& parent, const char* name) {
  return eng::CreateGameObject(name, &parent.transform())->AddComponent<T>();
}
}  // namespace

class ReviveTest : public MetaTest {
protected:
  // The bar and text are filled in before the step, so the screen has them on its first frame.
  // Calling this again adds another screen and leaves the earlier one in place.
  ReviveScreen2* Open() {
    auto* root = Make("Revive");
    auto* screen = root->AddComponent<ReviveScreen2>(*game);
    screen->CountdownBar = AddWith<eng::ui::Image>(*root, "bar");
    screen->CountdownText = AddWith<eng::ui::Text>(*root, "count");
    Step();
    return screen;
  }
};

TEST_F(ReviveTest, CountdownTextRoundsTheBarUp) {
  ReviveScreen2* screen = Open();
  struct Row {
    float fill;
    const char* text;
  };
  // The text is the fill times eight, rounded up: 0.51 gives 4.08 and shows 5, while 0.5 gives
  // exactly 4. Zero appears only when the bar is empty.
  for (Row row : {Row{1.0f, "8"}, Row{0.51f, "5"}, Row{0.5f, "4"}, Row{0.01f, "1"}, Row{0.0f, "0"}}) {
    screen->CountdownBar->setFillAmount(row.fill);
    screen->UpdateCountdown();
    EXPECT_EQ(screen->CountdownText->text, row.text) << "fill " << row.fill;
  }
}

TEST_F(ReviveTest, RetryAfterTheCountdownEndedIsIgnored) {
  ReviveScreen2* screen = Open();
  RunSeconds(ReviveScreen::kCountdownSeconds + 0.2);
  EXPECT_TRUE(screen->m_isClose);
  screen->OnClickRetry();
  // An empty call list shows that the late click asked for no rewarded video.
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(screen->m_isRetry);
}

TEST_F(ReviveTest, UnwatchedRetryResumesTheCountdown) {
  rewardEarned = false;
  ReviveScreen2* screen = Open();
  screen->OnClickRetry();
  EXPECT_EQ(calls, std::vector<std::string>{"rewarded Retry"});
  // A full countdown plus a margin is enough for the screen to close, so the refused video must
  // not leave the countdown paused.
  RunSeconds(ReviveScreen::kCountdownSeconds + 0.2);
  EXPECT_TRUE(screen->m_isClose);
  EXPECT_FALSE(screen->m_isRetry);
}

TEST_F(ReviveTest, FirstShowOfALevelIsStoredOnce) {
  game->CurrentLevel = 4;
  Open();
  EXPECT_EQ(Game::User().LevelFirstShowRevive.Value(), 4);
  int writes = 0;
  auto& changed = Game::User().LevelFirstShowRevive.onChanged;
  // Added after the first show, so the counter sees only what the second show writes.
  const auto listener = changed.Add([&](const int&) { ++writes; });
  Open();
  changed.Remove(listener);  // the profile outlives this test's counter
  EXPECT_EQ(writes, 0) << "a second show on the same level reports no new player";
}

TEST_F(ReviveTest, PeopleEventIsSentOncePerLevel) {
  auto sdk = std::make_unique<platform::FakeAnalyticsSdk>();
  // Taken before the move: ownership passes to the platform, but the object stays at the same
  // address, so its events can still be read here.
  platform::FakeAnalyticsSdk& analytics = *sdk;
  platform::Platform().Install(std::move(sdk));
  Make("Analytics")->AddComponent<GAWrapper>();
  // Only the level stored last counts as seen. The second 4 is a repeat, 5 replaces it, and the
  // final 4 is therefore reported as new again.
  for (int level : {4, 4, 5, 4}) {
    game->CurrentLevel = level;
    Open();
  }
  std::vector<std::string> people, shows;
  for (const auto& e : analytics.events) {
    if (e.value("p1", "") != "show_revive_screen") continue;
    (e.value("p2", "") == "people" ? people : shows).push_back(e.value("p3", ""));
  }
  EXPECT_EQ(shows, (std::vector<std::string>{"4", "4", "5", "4"}));
  EXPECT_EQ(people, (std::vector<std::string>{"4", "5", "4"})) << "a repeat on the same level is no new player";
}

// The built pop-ups wait for their animations: the parts pulse only once the opening has played, and declining
// only moves the level on once the closing has played (and, for the second kind, once the enemy has fired).
TEST_F(MetaTest, BuiltRevivePopupsStepThroughTheirAnimations) {
  struct Case {
    bool withNumber;
    float afterCloseAnim;  // seconds from the end of the closing animation to the next level
  };
  for (const Case c : {Case{false, 0.0f}, Case{true, 2.1f}}) {
    SCOPED_TRACE(c.withNumber ? "ReviveScreen2" : "ReviveScreen");
    eng::GameObject& object = BuildReviveScreen(Make("Popup")->transform(), UITheme{}, *game, c.withNumber);
    const eng::Ref<eng::GameObject> popup(&object);  // moving the level on may already take it away
    auto* screen = object.GetComponent<ReviveScreen>();
    ASSERT_TRUE(screen->Anim);
    ASSERT_FALSE(screen->SubAnims.empty());
    Step();
    EXPECT_TRUE(screen->Anim->enabled());
    EXPECT_FALSE(screen->SubAnims.front()->enabled()) << "open: the parts wait for the opening";
    RunSeconds(0.5);
    // The opening animation has switched itself off within the half second, which hands over to
    // the parts.
    EXPECT_FALSE(screen->Anim->enabled());
    EXPECT_TRUE(screen->SubAnims.front()->enabled()) << "counting";
    const int before = Game::User().LevelNum();
    screen->OnClickNoThank();
    EXPECT_TRUE(screen->Anim->IsInState(ReviveScreen::kCloseState));
    // Checked before any step: declining stops the parts at once, not on the next frame.
    EXPECT_FALSE(screen->SubAnims.front()->enabled());
    Step();
    EXPECT_EQ(Game::User().LevelNum(), before) << "closing";
    RunSeconds(0.4 + c.afterCloseAnim);
    EXPECT_EQ(Game::User().LevelNum(), before) << "closed: the island game stays on its island";
    if (popup) eng::Destroy(*popup);
    Step();
  }
}

TEST_F(MetaTest, ProgressFillIsClampedIntoTheBarRange) {
  auto* root = Make("progress");
  auto* ui = root->AddComponent<ProgressUI>(*game);
  ui->ProgressBar = AddWith<eng::ui::Image>(*root, "bar");
  ui->ProgressBarRange = {0.2f, 0.8f};
  struct Row {
    float p;
    float fill;
  };
  // Progress beyond either end stops at the edge of the range, so 1.7 fills to 0.8 and -0.2 still
  // shows 0.2.
  for (Row row : {Row{1.7f, 0.8f}, Row{-0.2f, 0.2f}, Row{0.5f, 0.5f}}) {
    ui->SetProgresss(row.p);
    EXPECT_FLOAT_EQ(ui->ProgressBar->fillAmount(), row.fill) << "progress " << row.p;
  }
}

TEST_F(MetaTest, FailedResultTruncatesTheCompletedPercentage) {
  auto* root = Make("progress");
  auto* ui = root->AddComponent<ProgressUI>(*game);
  ui->CompletedText = AddWith<eng::ui::Text>(*root, "completed");
  ui->CleardText = AddWith<eng::ui::Text>(*root, "cleared");
  // 99.9 percent must read 99, since rounding would tell a player who failed that the level was
  // 100% completed.
  game->m_progress = 0.999f;
  ui->RefreshResultUI(false);
  EXPECT_EQ(ui->CompletedText->text, "99% completed");
  EXPECT_FALSE(ui->CleardText->gameObject().activeSelf());
  game->CurrentLevel = 5;
  ui->RefreshResultUI(true);
  EXPECT_EQ(ui->CleardText->text, "Level 5 cleared!");
  // The same object shows both results in turn, so each refresh also has to hide the label of the
  // other one.
  EXPECT_FALSE(ui->CompletedText->gameObject().activeSelf());
}

class SkipTest : public MetaTest {
protected:
  SkipButton* skip = nullptr;
  void SetUp() override {
    MetaTest::SetUp();
    game->EnterGameState();
    auto* root = Make("skip");
    skip = root->AddComponent<SkipButton>(*game);
    // The button is a child, so hiding it leaves the object that carries SkipButton active and
    // able to show it again.
    skip->Button = Make("button", &root->transform());
    skip->Button->SetActive(false);
  }
};

TEST_F(SkipTest, HiddenBelowTheStartLevel) {
  game->CurrentLevel = 2;
  RunSeconds(1.0);
  EXPECT_FALSE(skip->Button->activeSelf());
  // Level 3 is the first with a skip button. The same component must pick up the change while
  // running.
  game->CurrentLevel = 3;
  RunSeconds(1.0);
  EXPECT_TRUE(skip->Button->activeSelf());
}

TEST_F(SkipTest, StaysHiddenForTwoSecondsAfterAPress) {
  game->CurrentLevel = 3;
  rewardEarned = false;
  RunSeconds(1.0);
  skip->OnClickSkip();
  EXPECT_FALSE(skip->Button->activeSelf());
  RunSeconds(1.9);
  EXPECT_FALSE(skip->Button->activeSelf()) << "a video is ready, but the press was less than 2 s ago";
  // Brings the time since the press to 2.6 s, past the two-second limit with some room for the
  // button to reappear.
  RunSeconds(0.7);
  EXPECT_TRUE(skip->Button->activeSelf());
}

TEST_F(MetaTest, CoinRewardOffersThreeTimesTheLevelsCoinsPlusThreeHundred) {
  game->CoinCollected = 10;
  auto* root = Make("reward");
  auto* reward = root->AddComponent<CoinReward>(*game);
  reward->CoinText = AddWith<eng::ui::Text>(*root, "coins");
  // The offer is worked out on the component's first frame, from the coins set above: 3 × 10 + 300
  // = 330.
  Step();
  EXPECT_EQ(reward->m_coin, 330);
  EXPECT_EQ(reward->CoinText->text, "+330");
}

}  // namespace GGame::test
