#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/core/WelcomeBackPay.h"
#include "game/crowd/UnlockMoment.h"
#include "game/economy/GuideManager.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/Services.h"
#include "tests/game/ShippedIslandsFixture.h"
#include "ui/HirePanel.h"
#include "ui/NextGoal.h"
#include "ui/UIManager.h"
#include "ui/WelcomeBack.h"

namespace GGame::test {
namespace {

// The shipped game as a new player starts it, with a device that notes its vibrations.
class IslandSceneTest : public ShippedIslandsTest {
protected:
  void SetUp() override {
    ShippedIslandsTest::SetUp();
    Boot();
  }
  void OnComposed() override {
    ShippedIslandsTest::OnComposed();
    auto fake = std::make_unique<platform::FakeDeviceBridge>();
    // Taken before the move below, which leaves `fake` null. The platform owns the bridge from
    // then on and this pointer only observes it.
    device = fake.get();
    platform::Platform().Install(std::move(fake));
  }

  /// A finger pressed at `from` and moved by `by` over a few frames, held for `seconds`, then lifted.
  void Drag(glm::vec2 from, glm::vec2 by, double seconds) {
    auto& input = engine->Module<eng::input::Input>();
    input.InjectPointer(eng::ui::PointerKind::Down, 0, from);
    Step();
    // One frame per event makes this a drag of several moves instead of a jump: with `by` = {0,
    // 200} the pointer is at +50, +100, +150 and +200.
    for (int i = 1; i <= 4; ++i) {
      input.InjectPointer(eng::ui::PointerKind::Move, 0, from + by * (static_cast<float>(i) / 4));
      Step();
    }
    // No events are sent while the finger is held, so a walk has to go on from the last move
    // alone.
    RunSeconds(seconds);
    input.InjectPointer(eng::ui::PointerKind::Up, 0, from + by);
    Step();
  }
  platform::FakeDeviceBridge* device = nullptr;
};

// The tutorial's targets as the shipped layout names them. Zones such as "EnterZone" and "DormEnterZone" are
// names every room or dorm has: each step must still point at the one of the building the tutorial leads to.
TEST_F(IslandSceneTest, EveryTutorialStepPointsAtItsBuildingOnTheFirstIsland) {
  const std::vector<GuideManager*> found = On<GuideManager>(0);
  ASSERT_EQ(found.size(), 1u);
  const GuideManager& guide = *found[0];
  struct Case {
    const char* target;  // the object's own name
    const char* owner;   // the building it belongs to
  };
  const Case steps[GuideManager::kStepCount] = {
      {"HireSpot1", "HireSpot1"},   {"BusStop1", "BusStop1"},       {"BusStop1", "BusStop1"},
      {"HireSpot1", "HireSpot1"},   {"Dorm1Zone", "Dorm1"},         {"DormEnterZone", "Dorm1"},
      {"DormExitZone", "Dorm1"},    {"HireSpot1", "HireSpot1"},     {"WoodenGame1Zone", "WoodenGame1"},
      {"EnterZone", "WoodenGame1"}, {"MoneyTable1", "MoneyTable1"},
  };
  ASSERT_EQ(guide.guides.size(), std::size(steps));
  for (size_t step = 0; step < std::size(steps); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    eng::Transform* target = guide.guides[step].Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject().name, steps[step].target);
    const eng::Transform* owner = target;
    while (owner && owner->gameObject().name != steps[step].owner) owner = owner->parent();
    EXPECT_NE(owner, nullptr) << target->gameObject().name << " is not part of " << steps[step].owner;
  }
}

TEST_F(IslandSceneTest, DragInTheLowerThirdWalksTheAvatarWhereThePointerGoes) {
  const glm::vec3 start = avatar->transform().position();
  Drag({540, 300}, {0, 200}, 1.0);  // screen up is world +z
  const glm::vec3 walked = avatar->transform().position() - start;
  // Full speed is 7.5 units a second, so one second of holding covers about 7.5; the limit of 6
  // leaves room for the start of the walk.
  EXPECT_GT(walked.z, 6.0f);
  EXPECT_NEAR(walked.x, 0.0f, 0.05f);
  EXPECT_EQ(avatar->MoveSpeed, 0);
  EXPECT_EQ(avatar->AnimState(), PlayerController::kIdleState);
  const glm::vec3 rest = avatar->transform().position();
  RunSeconds(0.5);
  EXPECT_EQ(avatar->transform().position(), rest);  // it stops when the finger lifts
}

// The island's assembly once built a second panel of its own with other button names.
TEST_F(IslandSceneTest, OneHiringPanelWithTheButtonsTestersAndTheBotPress) {
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->HirePop);
  EXPECT_EQ(ui->HirePop->gameObject().GetComponents<HirePanel>().size(), 1u);
  ui->ShowHirePop();
  Step();
  for (const char* name : {"recruit", "guard", "close"}) {
    const eng::ui::Button* button = eng::ui::FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->transform().IsChildOf(ui->HirePop->transform())) << name;
  }
}

// Searches all scenes for an active object of this name. It tests activeInHierarchy, so a screen
// that is switched on under a hidden parent counts as not shown, and one visible object is enough
// even if hidden ones share its name.
bool ShownNamed(const char* name) {
  bool shown = false;
  for (eng::Scene* scene : eng::Engine::Current().scenes.AllScenes())
    scene->ForEachObject([&](eng::GameObject& o) { shown = shown || (o.activeInHierarchy() && o.name == name); });
  return shown;
}

// Escape (a phone's back key the same) closes whichever pop-up is on top, the way its own close button does.
TEST_F(IslandSceneTest, EscapeClosesEveryPopUp) {
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  const struct {
    const char* shown;  // the pop-up's object
    std::function<void()> open;
  } popups[] = {
      {"SettingScreen", [&] { ui->ShowSettingScreen(); }},
      {"ShopScreen", [&] { ui->ShowShopScreen(); }},
      {"HirePop", [&] { ui->ShowHirePop(); }},
      {"MainScreen", [] { GamePlay::Instance()->EnterHallState(); }},
      {"FailScreen", [&] { ui->ShowFailUI(); }},
      {"ReviveScreen", [&] { ui->ShowReviveScreen(); }},
      {"ReviveScreen2", [&] { ui->ShowReviveScreen2(); }},
      {"SkinRewardScreen", [&] { ui->ShowSkinReward(); }},
      {"SuccScreen", [&] { ui->ShowSuccScreen(); }},
      {"PausedScreen", [&] { ui->ShowPausedScreen(); }},
  };
  // Zero-initialised, with just the type and the scancode filled in. Feeding a raw SDL event sends
  // the key through the input module instead of calling a close method directly.
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  auto& input = engine->Module<eng::input::Input>();
  for (const auto& popup : popups) {
    SCOPED_TRACE(popup.shown);
    popup.open();
    RunSeconds(3.0);  // opening animations end and late "no thanks" buttons show
    // Has to be an ASSERT: a pop-up that never opened would otherwise pass the check below that it
    // is gone.
    ASSERT_TRUE(ShownNamed(popup.shown));
    input.Feed(escape);
    RunSeconds(6.0);  // closing animations and the flows behind them
    EXPECT_FALSE(ShownNamed(popup.shown));
    // Flows that lead on (a result screen, the hall) are closed for the next case.
    UIManager::ClearLayer(ui->Popup.Get());
    UIManager::ClearLayer(ui->Top.Get());
    // Some cases leave the game in another state, the hall or a finished round, so play is entered
    // again before the next pop-up opens.
    GamePlay::Instance()->EnterGameState();
    Step();
  }
  input.Feed(escape);
  Step();
  EXPECT_TRUE(ShownNamed("GameScreen")) << "with no pop-up open, Escape leaves the game as it is";
}

TEST(WelcomeBackSum, PaysTheTimeAwayUpToTheCapAndNothingForAClockSetBack) {
  const int64_t seen = 1'800'000'000;  // after 2038's 32-bit limit on purpose
  const struct {
    const char* what;
    int64_t lastSeen, now, paid;
  } cases[] = {
      {"first start", 0, seen, 0},
      {"a short break", seen, seen + 60, 0},
      {"an hour away", seen, seen + 3600, 3600},
      {"clock set back", seen, seen - 7200, 0},
      {"clock set forward a year", seen, seen + 365LL * 86400, WelcomeBack::kCapSeconds},
      {"just over the cap", seen, seen + WelcomeBack::kCapSeconds + 1, WelcomeBack::kCapSeconds},
  };
  for (const auto& c : cases) EXPECT_EQ(WelcomeBack::PaidSeconds(c.lastSeen, c.now), c.paid) << c.what;
}

// A share of the income for the time away, never more than a share of what is left to open.
TEST(WelcomeBackSum, PaysAShareOfTheIncomeUpToAShareOfWhatIsLeft) {
  const WelcomeBackRules rules{.incomeShare = 0.5, .leftShare = 0.2, .workerShare = 0.8};
  const struct {
    const char* what;
    double income;
    int64_t seconds;
    int left;
    int paid;
    double workers = 0;
  } cases[] = {
      {"a share of the income", 1.5, 100, 10000, 75},
      {"capped by what is left", 1.5, 3600, 1000, 200},
      {"nothing left to open", 1.5, 3600, 0, 0},
      {"an island that never earned", 0.0, 3600, 1000, 0},
      {"a negative income", -2.0, 3600, 1000, 0},
      {"no time away", 1.5, 0, 1000, 0},
      {"past the int range", 1e12, WelcomeBack::kCapSeconds, 2'000'000'000, 400'000'000},
      {"the workers' share of their income", 1.5, 100, 10000, 200, 2.5},
      {"the workers' income, capped too", 1.5, 3600, 1000, 200, 2.5},
      {"workers who earned nothing yet", 1.5, 100, 10000, 75, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WelcomeBackPay(rules, c.income, c.seconds, c.left, c.workers), c.paid) << c.what;
  EXPECT_EQ(WelcomeBackPay({.incomeShare = 1, .leftShare = 1}, 1e12, 1'000'000, std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
}

// The shipped game: the pop-up offers the island's measured income times the time away and pays both balances.
class WelcomeBackTest : public IslandSceneTest {
protected:
  void TearDown() override {
    WelcomeBack::now = nullptr;
    UseWelcomeBackRules({});
    IslandSceneTest::TearDown();
  }
  void Away(int64_t lastSeen, int64_t now, float income, WelcomeBackRules rules) {
    Game::User().FinishGuide.SetValue(true);
    eng::Prefs().SetString(WelcomeBack::kLastSeenKey, std::to_string(lastSeen));
    eng::Prefs().SetFloat(WelcomeBack::IncomeKey(0), income);
    WelcomeBack::now = [now] { return now; };
    UseWelcomeBackRules(rules);
  }
  WelcomeBack& Popup() { return *engine->FindObjectOfType<WelcomeBack>(); }
};

TEST_F(WelcomeBackTest, CollectPaysBothBalancesOnceAndTheLastSeenTimeMovesOn) {
  const int64_t seen = 1'800'000'000;
  Away(seen, seen + 3600, 0.2f, {.incomeShare = 0.5, .leftShare = 1});
  const int spendable = Game::User().IslandCoins(0)->Value(), banked = Game::User().BankedCoins(0)->Value();
  RunSeconds(0.2);
  ASSERT_EQ(Popup().Offer(), 360);
  ASSERT_TRUE(eng::ui::PressButton(WelcomeBack::kCollectButton));
  EXPECT_EQ(Popup().Offer(), 0);
  EXPECT_EQ(Game::User().IslandCoins(0)->Value(), spendable + 360);
  EXPECT_EQ(Game::User().BankedCoins(0)->Value(), banked + 360);
  EXPECT_EQ(WelcomeBack::StoredLastSeen(), seen + 3600);
  EXPECT_EQ(eng::ui::FindButton(WelcomeBack::kCollectButton), nullptr) << "the pop-up closed";
}

TEST_F(WelcomeBackTest, EscapeCollectsWithoutTheVideo) {
  const int64_t seen = 1'800'000'000;
  Away(seen, seen + WelcomeBack::kCapSeconds * 2, 1.0f, {.incomeShare = 0.001, .leftShare = 1});
  const int banked = Game::User().BankedCoins(0)->Value();
  RunSeconds(0.2);
  ASSERT_EQ(Popup().Offer(), WelcomeBack::kCapSeconds / 1000) << "capped";
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  engine->Module<eng::input::Input>().Feed(escape);
  Step();
  EXPECT_EQ(Popup().Offer(), 0);
  EXPECT_EQ(Game::User().BankedCoins(0)->Value(), banked + WelcomeBack::kCapSeconds / 1000);
}

// What is left to open on the first island, by its content: 4 recruiters (13 + 14 + 51 + 53), 12 guards (10 to 53)
// and the port (20 + 37 + 53); an opened stop takes its recruiters off at the prices paid.
TEST_F(WelcomeBackTest, WhatIsLeftToOpenFollowsTheOpenings) {
  User& user = Game::User();
  EXPECT_EQ(LeftToOpen(1), 131 + 331 + 110);
  user.Flag("UnLockBustop1").SetValue(true);
  user.RecruiterIdx(0)->SetValue(2);
  user.PortPart(1, 1)->SetValue(0);
  EXPECT_EQ(LeftToOpen(1), 104 + 331 + 90);
  EXPECT_EQ(LeftToOpen(99), 0);
}

TEST_F(WelcomeBackTest, AClockSetBackOffersNothingAndKeepsTheLatestTimeSeen) {
  const int64_t seen = 1'800'000'000;
  Away(seen, seen - 86400, 0.5f, {});
  RunSeconds(0.2);
  EXPECT_EQ(Popup().Offer(), 0);
  EXPECT_EQ(eng::ui::FindButton(WelcomeBack::kCollectButton), nullptr);
  EXPECT_EQ(WelcomeBack::StoredLastSeen(), seen) << "time already seen is never paid again";
}

TEST_F(IslandSceneTest, DragBegunHighOnTheScreenLeavesTheAvatarStanding) {
  const glm::vec3 start = avatar->transform().position();
  // The same upward drag as in the walking test, begun at y = 1200 instead of 300. The starting
  // point decides, and this one is above the lower third, which ends at 640.
  Drag({540, 1200}, {0, 200}, 1.0);
  EXPECT_EQ(avatar->transform().position(), start);
}

TEST_F(IslandSceneTest, OuterWallStopsTheAvatar) {
  // Island 1's back wall stands at z = -30 (half a unit thick); the avatar starts at z = -8, radius 0.5.
  avatar->MoveSpeed = PlayerController::kSteerSpeed;
  // Speed and direction are written straight into the controller, so the joystick plays no part
  // and the avatar keeps pushing against the wall until the run ends.
  avatar->playerMoveDir = {0, 0, -1};
  RunSeconds(5.0);  // 37 units of walking, far more than the 22 to the wall
  EXPECT_NEAR(avatar->transform().position().z, -29.0f, 0.05f);
}

TEST_F(IslandSceneTest, LevelSceneHasTheFollowingCamera) {
  GamePlay* game = GamePlay::Instance();
  ASSERT_TRUE(game->GameCamera);
  // Comparing the offset from the avatar cancels out the walk itself. A camera that trails behind
  // by more than 0.001 when the drag is over fails.
  const glm::vec3 offset = game->GameCamera->position() - avatar->transform().position();
  Drag({540, 300}, {200, 0}, 0.5);
  EXPECT_NEAR(glm::distance(game->GameCamera->position() - avatar->transform().position(), offset), 0.0f, 1e-3f);
}

TEST_F(IslandSceneTest, FailureVibratesOnlyWhileVibrationIsOn) {
  for (const bool enabled : {false, true}) {
    Game::User().VibratorEnable.SetValue(enabled);
    // Emptied on each pass, so the count below belongs to this setting alone.
    device->vibrations.clear();
    // The previous pass ended in failure; play has to begin again before it can fail a second
    // time.
    GamePlay::Instance()->EnterGameState();
    GamePlay::Instance()->GameFail();
    EXPECT_EQ(device->vibrations.size(), enabled ? 1u : 0u) << "VibratorEnable " << enabled;
  }
}

TEST_F(IslandSceneTest, AnUnlockBurstsConfettiAndVibratesOnlyWhileVibrationIsOn) {
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    Game::User().VibratorEnable.SetValue(enabled);
    device->vibrations.clear();
    CelebrateUnlock({3, 0, 4});
    auto* burst = engine->FindObjectOfType<eng::render::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    // Checked on both passes: the setting silences the vibration but must leave the confetti
    // alone.
    EXPECT_FALSE(burst->pieces().empty());
    EXPECT_EQ(device->vibrations.size(), enabled ? 1u : 0u);
  }
  // The component outlives its pieces, and the line below relies on that when it looks the burst
  // up again and reads an empty list.
  RunSeconds(5.0);
  EXPECT_TRUE(engine->FindObjectOfType<eng::render::ParticleBurst>()->pieces().empty()) << "the pieces are gone";
}

TEST_F(IslandSceneTest, AfterTheTutorialThePointerLeadsToTheNearestOpeningUntilTheSettingTurnsItOff) {
  NextGoal* pointer = engine->FindObjectOfType<NextGoal>();
  ASSERT_NE(pointer, nullptr);
  Step();
  EXPECT_EQ(pointer->Current(), nullptr) << "the tutorial's own guide leads first";
  Game::User().FinishGuide.SetValue(true);
  RunSeconds(0.1);
  ASSERT_NE(pointer->Current(), nullptr);
  EXPECT_GT(pointer->Current()->Need(), 0);
  const glm::vec3 avatarAt = avatar->transform().position();
  // Distance on the ground only, so a target's height does not affect which one counts as nearest.
  const auto flat = [&](const eng::Transform& t) {
    return glm::length(glm::vec2(t.position().x - avatarAt.x, t.position().z - avatarAt.z));
  };
  // Goes through every target in all scenes that still needs something and requires that none is
  // nearer than the chosen one. The pointer's own target is among them, and the 0.001 slack lets
  // equal distances pass.
  for (eng::Scene* scene : engine->scenes.AllScenes())
    for (eng::Transform* root : scene->roots())
      for (GoalTarget* other : root->gameObject().GetComponentsInChildren<GoalTarget>())
        if (other->Need() > 0) {
          EXPECT_LE(flat(pointer->Current()->transform()), flat(other->transform()) + 1e-3f);
        }
  // Switching off must clear the target and hide the arrow as well, or it would stay on screen
  // pointing at nothing.
  NextGoal::SetEnabled(false);
  Step();
  EXPECT_EQ(pointer->Current(), nullptr);
  EXPECT_FALSE(pointer->arrow->gameObject().activeSelf());
}

TEST_F(IslandSceneTest, BotWalksToANamedTargetThroughTheJoystick) {
  auto* bot = eng::CreateGameObject("Bot")->AddComponent<AutoPlayer>();
  // The second name matches nothing on purpose: the bot must give up on it and not wait there for
  // good.
  bot->route = {"HireSpot1", "NoSuchPlace"};
  RunSeconds(4.0);
  const eng::Transform* spot = bot->FindTarget("HireSpot1");
  ASSERT_NE(spot, nullptr);
  const glm::vec3 apart = spot->position() - avatar->transform().position();
  // Height is left out, and the extra 0.2 allows for ground covered before the avatar comes to a
  // stop.
  EXPECT_LE(glm::length(glm::vec2(apart.x, apart.z)), bot->arriveDistance + 0.2f);
  EXPECT_FALSE(bot->lastWalkArrived);  // the unknown target ends its walk at once
  EXPECT_EQ(avatar->MoveSpeed, 0);     // and the finger is lifted
}

}  // namespace
}  // namespace GGame::test
