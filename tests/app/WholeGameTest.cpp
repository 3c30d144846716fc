#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/GAWrapper.h"
#include "debug/TemplateScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/AttrValue.h"
#include "autoplay/ChaosStop.h"
#include "game/core/Content.h"
#include "game/core/IncomeBoost.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/crowd/MoneyTable.h"
#include "game/economy/CoinUI.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/TravelGate.h"
#include "platform/DesktopAdOverlay.h"
#include "tests/app/ComposedGameFixture.h"
#include "tests/audio/LogCapture.h"
#include "ui/AllIslandsOpen.h"
#include "ui/BoostButton.h"
#include "ui/NextIslandUI.h"
#include "ui/UIManager.h"
#include "ui/VideoButton.h"
#include "ui/WelcomeBack.h"

namespace app::test {
namespace {

using nlohmann::json;

// The composed game, seen through the analytics file and the desktop ad stand-in.
class WholeGameTest : public ComposedGameTest {
protected:
  /// A profile that has finished the tutorial, as a returning player has.
  void ReturningPlayer() { GGame::Game::User().FinishGuide.SetValue(true); }
  /// The remote document lets interstitials come `seconds` apart.
  void InterstitialInterval(int seconds) {
    options.remoteConfigPath = (dir / "remote.json").string();
    std::ofstream(options.remoteConfigPath) << json{{"in_interval", std::to_string(seconds)}}.dump();
  }

  /// Every event the analytics file holds now.
  std::vector<json> AnalyticsEvents() const {
    std::vector<json> events;
    std::ifstream in(AnalyticsPathFor(options.prefsPath));
    for (std::string line; std::getline(in, line);)
      if (auto e = json::parse(line, nullptr, false); !e.is_discarded()) events.push_back(std::move(e));
    return events;
  }
  int CountEvents(const std::function<bool(const json&)>& match) const {
    int n = 0;
    for (const json& e : AnalyticsEvents()) n += match(e) ? 1 : 0;
    return n;
  }
  int Design(const std::string& id) const {
    return CountEvents([&](const json& e) { return e.value("kind", "") == "design" && e.value("event", "") == id; });
  }
  int Progression(const std::string& p1, const std::string& p2 = "") const {
    return CountEvents([&](const json& e) {
      return e.value("kind", "") == "progression" && e.value("p1", "") == p1 && (p2.empty() || e.value("p2", "") == p2);
    });
  }
  /// Ad events of the analytics file: action ("Show", "RewardReceived") and type ("RewardedVideo", "Interstitial").
  int AdEvents(const std::string& action, const std::string& type) const {
    return CountEvents([&](const json& e) {
      return e.value("kind", "") == "ad" && e.value("action", "") == action && e.value("adType", "") == type;
    });
  }
  static bool AdShowing() { return eng::Engine::Current().Find(platform::DesktopAdOverlay::kObjectName) != nullptr; }
  /// Waits for a full-screen ad to appear and to finish (the desktop ad closes itself after its countdown).
  bool WatchAd() {
    if (!RunUntil(AdShowing, 2) || !RunUntil([] { return !AdShowing(); }, 15)) return false;
    RunSeconds(0.5);  // the outcome reaches the screen on a later frame
    return true;
  }
  /// Waits for a video button to be live (its video has loaded), taps it once and watches the video it plays.
  bool WatchVideoFrom(const char* button) {
    return RunUntil([button] { return VideoReady(button); }, 5) && Press(button) && WatchAd();
  }
  /// The video button's own word that its video has loaded and it is live.
  static bool VideoReady(const char* name) {
    const eng::ui::Button* button = eng::ui::FindButton(name);
    const auto* video = button ? button->gameObject().GetComponent<GGame::VideoButton>() : nullptr;
    return video && video->IsEnable() && button->interactable();
  }
  static bool Pressable(const char* name) {
    const eng::ui::Button* button = eng::ui::FindButton(name);
    return button && button->interactable();
  }
};

// The store is open before anything reads the profile: no fallback to a memory store is logged, and the profile
// holds what the store holds (written behind the profile's back here, as another session would have).
TEST_F(WholeGameTest, TheProfileIsReadFromTheOpenedStoreOnly) {
  ReturningPlayer();
  eng::Prefs().SetInt("Coins1_1", 333);
  crowd::test::LogCapture log;
  Compose();
  EXPECT_TRUE(std::none_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
    return line.find("no preference store installed") != std::string::npos;
  }));
  EXPECT_EQ(GGame::Game::User().BankedCoins(0)->Value(), 333);
  EXPECT_EQ(GGame::Game::User().IslandCoins(0)->Value(), 333);
}

TEST_F(WholeGameTest, SettingsSwitchesSendTheirDesignEvents) {
  Compose();
  ASSERT_TRUE(Press("settings"));
  ASSERT_TRUE(Press("sound"));
  ASSERT_TRUE(Press("vibrate"));
  // The events go beside the store this run names, not into the player's data folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "analytics.jsonl"));
  EXPECT_EQ(Design("homepage:set:sound"), 1);
  EXPECT_EQ(Design("homepage:set:vibrate"), 1);
  EXPECT_FALSE(GGame::Game::User().SoundEnable.Value());
}

TEST_F(WholeGameTest, ShopAndResetButtonsSendTheirEvents) {
  Compose();
  ASSERT_TRUE(Press("reset"));
  EXPECT_EQ(Progression("continuePage", "replay"), 1);
  EXPECT_EQ(Progression("replaypage", "times"), 1);
  ASSERT_TRUE(RunUntil([] { return eng::ui::FindButton("shop") != nullptr; }, 5));
  ASSERT_TRUE(Press("shop"));
  EXPECT_EQ(Design("homepage:shop"), 1);
  EXPECT_EQ(Progression("shop_click"), 1);
}

TEST_F(WholeGameTest, CoinRewardGetShowsARewardedVideoThenPaysThreeTimes) {
  Compose();
  const int before = GGame::Game::User().Coins.Value();
  ASSERT_TRUE(debug::OpenTemplateScreen("coinreward"));
  ASSERT_TRUE(WatchVideoFrom("get"));
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  EXPECT_TRUE(RunUntil([&] { return GGame::Game::User().Coins.Value() == before + 3 * 300; }, 10))
      << GGame::Game::User().Coins.Value() - before;
  // The coins' arrival and the pop-up's buttons reach the audio manager.
  EXPECT_THAT(heard, ::testing::Contains("Cash_Appear"));
}

TEST_F(WholeGameTest, PopUpButtonsPlayTheirClickSound) {
  Compose();
  ASSERT_TRUE(Press("settings"));
  ASSERT_TRUE(Press("close"));
  Step();
  EXPECT_THAT(heard, ::testing::Contains("PopUp"));
}

TEST_F(WholeGameTest, ReviveRetryShowsARewardedVideoThenRestarts) {
  Compose();
  ASSERT_TRUE(debug::OpenTemplateScreen("revive1"));
  ASSERT_TRUE(WatchVideoFrom("retry"));
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  // Retried, not given up: the screen closes without the level's complete screen.
  EXPECT_TRUE(RunUntil([this] { return engine->Find("ReviveScreenPrefab") == nullptr; }, 5));
  EXPECT_EQ(engine->Find("CompleteScreenPrefab"), nullptr);
}

// The fail screen's Revive waits for its video, then one tap plays it and play goes on without a restart.
TEST_F(WholeGameTest, FailScreenReviveShowsARewardedVideoThenPlaysOn) {
  Compose();
  ASSERT_TRUE(debug::OpenTemplateScreen("fail"));
  ASSERT_TRUE(WatchVideoFrom("revive"));
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  EXPECT_EQ(Progression("revival_get"), 1);
  EXPECT_TRUE(RunUntil([this] { return engine->Find("FailureScreenPrefab") == nullptr; }, 5));
  EXPECT_EQ(GGame::GamePlay::Instance()->gameState, GGame::GameState::Gaming);
}

// The skin reward's "get" plays its video, which gives the level's reward skin: island 1's row of the level
// table (content/Table) rewards skin 1.
TEST_F(WholeGameTest, SkinRewardGetShowsARewardedVideoThenGivesTheSkin) {
  ReturningPlayer();
  GGame::Game::User().PlayerSkin.SetValue(2);  // another skin than the level's reward
  Compose();
  const int skin = 1;
  ASSERT_TRUE(debug::OpenTemplateScreen("skinreward"));
  ASSERT_TRUE(WatchVideoFrom("get"));
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  EXPECT_EQ(GGame::Game::User().PlayerSkin.Value(), skin);
}

TEST_F(WholeGameTest, ShopVideoItemUnlocksAfterItsVideos) {
  Compose();
  ASSERT_TRUE(debug::OpenTemplateScreen("shop"));
  RunSeconds(1);
  ASSERT_TRUE(Press("slot2"));  // the second car, unlocked by two videos
  ASSERT_TRUE(WatchVideoFrom("video"));
  ASSERT_TRUE(WatchVideoFrom("video"));
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 2);
  EXPECT_NE(eng::Prefs().GetString("ShopCars").find(R"("Index":2,"Used":true,"Lock":false)"), std::string::npos)
      << eng::Prefs().GetString("ShopCars");
}

TEST_F(WholeGameTest, TheLevelsFogIsTheSkyColour) {
  Compose();
  eng::GameObject* camera = engine->FindWithTag(GGame::GamePlay::kMainCameraTag);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(eng::render::GetRenderSettings().fogColor,
            glm::vec3(camera->GetComponent<eng::render::Camera>()->backgroundColor));
}

TEST_F(WholeGameTest, EachIslandShowsItsOwnCurrencyOnTheCounterAndTheHiringPanel) {
  Compose();
  GGame::CoinUI* counter = GGame::CoinUI::Hud();
  GGame::HirePanel* panel = Panel();
  ASSERT_TRUE(counter && counter->icomimg && panel && panel->recruiterRow.currency);
  // Islands 1 to 3 keep their gold cash, gem and pearl; the later ones bring a ruby, a blue pearl and a star.
  struct Case {
    const char* icon;
    glm::vec4 tint;
  };
  const glm::vec4 gold{1.0f, 209 / 255.0f, 64 / 255.0f, 1.0f};
  const Case cases[] = {{"icon_cash", gold},
                        {"icon_gem", gold},
                        {"icon_pearl", gold},
                        {"icon_gem", {1.0f, 92 / 255.0f, 115 / 255.0f, 1.0f}},
                        {"icon_pearl", {128 / 255.0f, 224 / 255.0f, 1.0f, 1.0f}},
                        {"icon_star", {201 / 255.0f, 158 / 255.0f, 1.0f, 1.0f}}};
  for (int island = 0; island < 6; ++island) {
    SCOPED_TRACE(island);
    const Case& c = cases[island];
    counter->ChangeIcon(island);
    ASSERT_TRUE(counter->icomimg->sprite);
    EXPECT_EQ(counter->icomimg->sprite->name, c.icon);
    EXPECT_EQ(counter->icomimg->color, c.tint);
    GGame::Game::User().SetLevelNum(island + 1);
    panel->ChangeImg();
    ASSERT_TRUE(panel->recruiterRow.currency->sprite);
    EXPECT_EQ(panel->recruiterRow.currency->sprite->name, c.icon);
    EXPECT_EQ(panel->recruiterRow.currency->color, c.tint);
  }
}

// The moment every island is open: a banner that takes no touches, gone after a few seconds, and stored so the
// next start does not show it again. While an opening is left, it never shows.
TEST_F(WholeGameTest, EveryIslandOpenIsSaidOnceAndNeverTakesATouch) {
  ReturningPlayer();
  const auto banner = [this]() -> eng::GameObject* {
    eng::GameObject* holder = engine->Find("AllIslandsOpen");
    eng::Transform* found = holder ? holder->transform().Find("Banner") : nullptr;
    return found ? &found->gameObject() : nullptr;
  };
  const auto shown = [&] { return banner() && banner()->activeInHierarchy(); };
  Compose();
  RunSeconds(2);
  EXPECT_FALSE(shown());
  EXPECT_EQ(eng::Prefs().GetInt(GGame::AllIslandsOpen::kShownKey, 0), 0);

  for (const GGame::OpeningRule& o : GGame::Rules().openings) o.Flag().SetValue(true);
  ASSERT_TRUE(RunUntil(shown, 1));
  EXPECT_FALSE(banner()->GetComponent<eng::ui::Image>()->raycastTarget);
  EXPECT_EQ(eng::Prefs().GetInt(GGame::AllIslandsOpen::kShownKey, 0), 1);
  EXPECT_TRUE(RunUntil([&] { return !shown(); }, GGame::AllIslandsOpen::kShowSeconds + 1));

  engine.reset();  // the next start, from the store as this session left it
  engine = std::make_unique<eng::Engine>();
  Compose();
  RunSeconds(2);
  EXPECT_FALSE(shown());
}

// "No thanks" on the coin reward is a natural break: an interstitial shows when the pacing gate allows one.
TEST_F(WholeGameTest, InterstitialAtTheCoinRewardBreakOnlyWhenTheGateAllows) {
  struct Case {
    bool finishedTutorial;
    int interstitials;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finishedTutorial ? "tutorial finished" : "tutorial not finished");
    TearDown();
    SetUp();
    if (c.finishedTutorial) ReturningPlayer();
    InterstitialInterval(2);
    Compose();
    // The remote document is read on a worker thread; its values reach the game through the main-thread queue.
    ASSERT_TRUE(RunUntil([] { return GGame::GAWrapper::InterstitialInterval() == 2; }, 600));
    RunSeconds(3);
    ASSERT_TRUE(debug::OpenTemplateScreen("coinreward"));
    ASSERT_TRUE(RunUntil([] { return Pressable("nothanks"); }, 5));
    RunSeconds(1);  // the pop-up has opened
    ASSERT_TRUE(Press("nothanks"));
    RunUntil(AdShowing, 8);
    RunUntil([] { return !AdShowing(); }, 15);
    EXPECT_EQ(AdEvents("Show", "Interstitial"), c.interstitials);
  }
}

// The template screens' ways out, as a hurried player (and the careless bot) takes them: none moves the player to
// another island; islands change only through a paid port and its gate.
TEST_F(WholeGameTest, TemplateScreensNeverMoveThePlayerToAnotherIsland) {
  const struct {
    const char* screen;
    const char* button;
  } cases[] = {
      {"revive1", "nothanks"}, {"revive2", "nothanks"}, {"fail", "skip"}, {"fail", "nothanks"}, {"success", "next"}};
  Compose();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    ASSERT_TRUE(debug::OpenTemplateScreen(c.screen));
    RunSeconds(2.5);  // the late decline buttons show
    if (std::string(c.button) == "skip") ASSERT_TRUE(WatchVideoFrom(c.button));
    else ASSERT_TRUE(Press(c.button));
    RunSeconds(6);  // closing animations and the flows behind them
    EXPECT_EQ(GGame::Game::User().LevelNum(), 1);
    EXPECT_EQ(GGame::GamePlay::Instance()->CurrentLevel, 1);
  }
}

// A screen opened while the hiring panel shows covers the panel and its "close": a press of "close" goes to the
// screen on top, as a player's tap does, and closes it (the careless bot once tapped the hidden panel's button
// and left the shop over the game for good).
TEST_F(WholeGameTest, APressGoesToTheButtonOnTopOfTwoOfTheSameName) {
  Compose();
  GGame::UIManager::Instance()->ShowHirePop();
  ASSERT_TRUE(Panel()->gameObject().activeInHierarchy());
  ASSERT_TRUE(debug::OpenTemplateScreen("shop"));
  RunSeconds(2.5);
  const auto shopOpen = [] { return eng::Engine::Current().Find("ShopScreen") != nullptr; };
  ASSERT_TRUE(shopOpen());
  EXPECT_TRUE(Press("close"));
  RunSeconds(1);
  EXPECT_FALSE(shopOpen());
  EXPECT_TRUE(Panel()->gameObject().activeInHierarchy()) << "the panel below stays";
}

// The hall and back: closing the hall returns to play as it was, with no new start of the game reported.
TEST_F(WholeGameTest, HallCloseReturnsToPlayWithoutAStartEvent) {
  Compose();
  const int starts = Progression("game", "level"), times = Progression("game", "times");
  ASSERT_TRUE(Press("back"));
  ASSERT_EQ(GGame::GamePlay::Instance()->gameState, GGame::GameState::Hall);
  ASSERT_TRUE(Press("close"));
  Step();
  EXPECT_EQ(GGame::GamePlay::Instance()->gameState, GGame::GameState::Gaming);
  EXPECT_EQ(Progression("game", "level"), starts);
  EXPECT_EQ(Progression("game", "times"), times);
}

// The hall's island list with island 1's port paid: island 2 is sailed to as its gate does; island 3, whose port
// is unpaid, does nothing.
TEST_F(WholeGameTest, HallListSailsToAnIslandWhosePortIsPaid) {
  ReturningPlayer();
  for (int part = 1; part <= 3; ++part) eng::Prefs().SetInt("UnLock2_" + std::to_string(part), 0);
  Compose();
  ASSERT_TRUE(Press("back"));
  EXPECT_FALSE(Press("level3") && GGame::GamePlay::Instance()->gameState != GGame::GameState::Hall);
  ASSERT_TRUE(Press("level2"));
  EXPECT_EQ(GGame::GamePlay::Instance()->gameState, GGame::GameState::Gaming);
  ASSERT_TRUE(GGame::NextIslandUI::Exists()) << "the crossing shows";
  ASSERT_TRUE(RunUntil([] { return !GGame::NextIslandUI::Exists(); }, 3));
  EXPECT_EQ(GGame::Game::User().LevelNum(), 2);
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  ASSERT_TRUE(islands && islands->At(1));
  EXPECT_TRUE(islands->At(1)->gameObject().activeSelf());
}

// A restart while the travel pop-up shows (a template screen's decline) cuts the pop-up short; the island it
// sails to is switched to at once, so the avatar stands where the store says.
TEST_F(WholeGameTest, ARestartDuringTheTravelPopUpStillLandsOnTheNewIsland) {
  ReturningPlayer();
  Compose();
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  // What the gate to island 2 does.
  ASSERT_TRUE(GGame::TravelGate::Travel(1, false, *game->player, Models().hiring));
  RunSeconds(0.3);
  game->Restart();  // as the fail screen's "No, thanks" does
  RunSeconds(2);
  EXPECT_FALSE(GGame::NextIslandUI::Exists());
  EXPECT_EQ(GGame::Game::User().LevelNum(), 2);
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  ASSERT_TRUE(islands && islands->At(1));
  EXPECT_TRUE(islands->At(1)->gameObject().activeSelf());
  EXPECT_FALSE(islands->At(0)->gameObject().activeSelf());
}

// --- the welcome-back pop-up

// A player back after a break on island 1 (content/welcome-back.json: 30 % of the income, at most 20 % of the 572
// coins left to open on a fresh island 1, so 114).
class WelcomeBackGameTest : public WholeGameTest {
protected:
  static constexpr int64_t kNow = 1'900'000'000;
  void TearDown() override {
    GGame::WelcomeBack::now = nullptr;
    WholeGameTest::TearDown();
  }
  void BackAfter(int64_t away, float income) {
    ReturningPlayer();
    eng::Prefs().SetString(GGame::WelcomeBack::kLastSeenKey, std::to_string(kNow - away));
    eng::Prefs().SetFloat(GGame::WelcomeBack::IncomeKey(0), income);
    GGame::WelcomeBack::now = [] { return kNow; };
  }
  static GGame::WelcomeBack* Popup() { return eng::Engine::Current().FindObjectOfType<GGame::WelcomeBack>(); }
  static bool Offered() { return Popup() && Popup()->Offer() > 0; }
  static int Spendable() { return GGame::Game::User().IslandCoins(0)->Value(); }
  static int Banked() { return GGame::Game::User().BankedCoins(0)->Value(); }
};

// An hour at 0.05 coins a second: 30 % of 180 is 54, doubled by the video to 108 on both balances.
TEST_F(WelcomeBackGameTest, DoubleWaitsForItsVideoAndPaysTwice) {
  BackAfter(3600, 0.05f);
  Compose();
  ASSERT_TRUE(RunUntil(Offered, 2));
  EXPECT_EQ(Popup()->Offer(), 54);
  const int spendable = Spendable(), banked = Banked();
  ASSERT_TRUE(WatchVideoFrom(GGame::WelcomeBack::kDoubleButton));
  EXPECT_EQ(Spendable(), spendable + 108);
  EXPECT_EQ(Banked(), banked + 108);
  EXPECT_EQ(eng::ui::FindButton(GGame::WelcomeBack::kCollectButton), nullptr) << "the pop-up closed";
}

// Two taps a few frames apart pay one offer once.
TEST_F(WelcomeBackGameTest, TwoQuickTapsPayOnce) {
  const struct {
    const char* first;
    const char* second;
    int paid;
  } cases[] = {{"double", "collect", 108}, {"double", "double", 108}, {"collect", "double", 54}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    TearDown();
    SetUp();
    BackAfter(3600, 0.05f);
    Compose();
    ASSERT_TRUE(RunUntil(Offered, 2));
    const int banked = Banked();
    ASSERT_TRUE(RunUntil([] { return VideoReady(GGame::WelcomeBack::kDoubleButton); }, 5));
    ASSERT_TRUE(Press(c.first));
    Step(3);
    Press(c.second);
    RunUntil(AdShowing, 2);
    RunUntil([] { return !AdShowing(); }, 15);
    RunSeconds(1);
    EXPECT_EQ(Banked(), banked + c.paid);
  }
}

// The offer stands until it is paid: while the pop-up shows, the store still holds the break (what a kill
// leaves), and a quit with the pop-up open offers it again at the next start.
TEST_F(WelcomeBackGameTest, QuittingWithThePopUpOpenKeepsTheOffer) {
  BackAfter(3600, 0.05f);
  Compose();
  ASSERT_TRUE(RunUntil(Offered, 2));
  RunSeconds(15);  // past the periodic writes
  EXPECT_EQ(GGame::WelcomeBack::StoredLastSeen(), kNow - 3600);
  engine.reset();
  eng::SetPrefs(std::make_unique<eng::SqlitePreferenceStore>(options.prefsPath));
  EXPECT_EQ(GGame::WelcomeBack::StoredLastSeen(), kNow - 3600);
  engine = std::make_unique<eng::Engine>();
  Compose();
  ASSERT_TRUE(RunUntil(Offered, 2));
  const int banked = Banked();
  ASSERT_TRUE(Press(GGame::WelcomeBack::kCollectButton));
  EXPECT_EQ(Banked(), banked + 54);
  EXPECT_EQ(GGame::WelcomeBack::StoredLastSeen(), kNow) << "paid: the break is over";
}

// A quit aimed at the open pop-up (chaos play's SIGTERM) ends the run only after the rest of its frame, and a tap
// there still pays the offer (in one transaction with the end of the break). The stop is traced as the game quits,
// so its "popup" says whether the offer still stood when the run ended: chaos play offers it again only then.
TEST_F(WelcomeBackGameTest, AnAimedQuitReportsWhetherTheOfferStillStoodAtTheEnd) {
  static std::atomic<int> quits{0};
  const auto previous = std::signal(SIGTERM, [](int) { ++quits; });
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "collect tapped in the frame of the quit" : "nothing tapped");
    TearDown();
    SetUp();
    quits = 0;
    BackAfter(3600, 0.05f);
    Compose();
    const std::string tracePath = (dir / "trace.jsonl").string();
    ASSERT_TRUE(eng::Trace::Open(tracePath));
    eng::CreateGameObject("ChaosStop")
        ->AddComponent<GGame::ChaosStop>()
        ->Set(*GGame::ChaosStop::Parse("welcome:quit:2"));
    ASSERT_TRUE(RunUntil([] { return quits > 0; }, 2));
    if (tapped) {
      ASSERT_TRUE(eng::ui::PressButton(GGame::WelcomeBack::kCollectButton));
    }
    engine->RaiseApplicationQuit();
    eng::Trace::Close();
    std::vector<json> stops;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);)
      if (json e = json::parse(line, nullptr, false); e.value("slip", "") == "stop") stops.push_back(e);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["how"], "quit");
    EXPECT_EQ(stops[0]["popup"], !tapped);
    EXPECT_EQ(GGame::WelcomeBack::StoredLastSeen(), tapped ? kNow : kNow - 3600);
  }
  std::signal(SIGTERM, previous);
}

// The capped pay, onto balances already near the int range's end: it stops there instead of wrapping round.
TEST_F(WelcomeBackGameTest, PayOntoAFullBalanceSaturates) {
  BackAfter(3 * 3600, 1.0f);
  constexpr int kNearlyFull = std::numeric_limits<int>::max() - 10;
  GGame::Game::User().IslandCoins(0)->SetValue(kNearlyFull);
  GGame::Game::User().BankedCoins(0)->SetValue(kNearlyFull);
  Compose();
  ASSERT_TRUE(RunUntil(Offered, 2));
  EXPECT_EQ(Popup()->Offer(), 114) << "a share of what is left to open";
  ASSERT_TRUE(Press(GGame::WelcomeBack::kCollectButton));
  EXPECT_EQ(Spendable(), std::numeric_limits<int>::max());
  EXPECT_EQ(Banked(), std::numeric_limits<int>::max());
}

// Islands come from the content: back on a fourth island, the break pays by island 4's income onto its balances.
TEST_F(WelcomeBackGameTest, AFourthIslandIsPaidOntoItsOwnBalances) {
  struct Restore {
    std::filesystem::path shipped = GGame::ContentRoot();
    ~Restore() { GGame::ContentRoot() = shipped; }
  } restore;
  options.contentDir = CROWD_FOUR_ISLANDS_DIR;
  GGame::ContentRoot() = options.contentDir;
  BackAfter(3600, 0.0f);
  eng::Prefs().SetFloat(GGame::WelcomeBack::IncomeKey(3), 0.01f);  // 30 % of 36: under island 4's cap
  eng::Prefs().SetInt("LevelNum", 4);
  for (const char* port : {"UnLock2_", "UnLock3_", "UnLock4_"})
    for (int part = 1; part <= 3; ++part) eng::Prefs().SetInt(port + std::to_string(part), 0);
  Compose();
  GGame::User& user = GGame::Game::User();
  ASSERT_EQ(user.LevelNum(), 4);
  ASSERT_TRUE(RunUntil(Offered, 2));
  EXPECT_EQ(Popup()->Offer(), 10);
  const int third = user.BankedCoins(2)->Value(), fourth = user.BankedCoins(3)->Value();
  ASSERT_TRUE(Press(GGame::WelcomeBack::kCollectButton));
  EXPECT_EQ(user.BankedCoins(3)->Value(), fourth + 10);
  EXPECT_EQ(user.BankedCoins(2)->Value(), third);
}

// The HUD's reset and hall buttons wait while the travel pop-up shows: the gate has stored the new island and the
// pop-up switches to it 0.8 s in, so a restart or the hall in between would leave the store on another island
// than the avatar.
TEST_F(WholeGameTest, ResetAndHallWaitWhileTheTravelPopUpShows) {
  for (const char* button : {"reset", "back"}) {
    SCOPED_TRACE(button);
    TearDown();
    SetUp();
    ReturningPlayer();
    Compose();
    GGame::GamePlay* game = GGame::GamePlay::Instance();
    // What the gate to island 2 does.
    ASSERT_TRUE(GGame::TravelGate::Travel(1, false, *game->player, Models().hiring));
    ASSERT_TRUE(GGame::NextIslandUI::Exists());
    RunSeconds(0.3);
    EXPECT_FALSE(Press(button) && !GGame::NextIslandUI::Exists()) << "the pop-up stays";
    RunUntil([] { return !GGame::NextIslandUI::Exists(); }, 3);
    EXPECT_EQ(GGame::Game::User().LevelNum(), 2);
    GGame::IslandMan* islands = GGame::IslandMan::Current();
    ASSERT_TRUE(islands && islands->At(1));
    EXPECT_TRUE(islands->At(1)->gameObject().activeSelf()) << "the avatar stands on the island the store says";
    EXPECT_EQ(game->gameState, GGame::GameState::Gaming);
  }
}

// --- the x2 income boost

// A returning player on a store whose tables hold cash; the clock is the test's (content/boost.json: x2 for 180 s).
class BoostGameTest : public WholeGameTest {
protected:
  static constexpr int64_t kNow = 1'900'000'000;
  static inline int64_t clock = kNow;
  void SetUp() override {
    WholeGameTest::SetUp();
    clock = kNow;
    GGame::IncomeBoost::now = [] { return clock; };
    GGame::WelcomeBack::now = [] { return clock; };
    ReturningPlayer();
    for (int slot = 1; slot <= 8; ++slot) GGame::Game::User().MoneyTable(slot)->SetValue(50);
  }
  void TearDown() override {
    GGame::IncomeBoost::now = nullptr;
    GGame::WelcomeBack::now = nullptr;
    WholeGameTest::TearDown();
  }
  /// What one pick-up from a table with cash adds to its island's banked balance, in bundles of that table.
  static double OnePickUp() {
    auto* table = eng::Engine::Current().FindObjectOfType<GGame::MoneyTable>();
    GGame::GamePlay* game = GGame::GamePlay::Instance();
    auto* avatar = game && game->player ? game->player->gameObject().GetComponent<eng::Collider>() : nullptr;
    if (!table || !avatar || table->Landed() <= 0 || table->Cashcount <= 0) return -1;
    const int before = GGame::Game::User().BankedCoins(table->IsNum)->Value();
    table->OnTriggerEnter(*avatar);
    return double(GGame::Game::User().BankedCoins(table->IsNum)->Value() - before) / table->Cashcount;
  }
  static bool Shown(const char* name) {
    const eng::GameObject* object = eng::Engine::Current().Find(name);
    return object && object->activeInHierarchy();
  }
};

// The button waits for its video; a watched one doubles pick-ups for the boost's seconds, with the countdown shown
// instead of the button, and then pick-ups pay one bundle again and the offer is back.
TEST_F(BoostGameTest, AWatchedVideoDoublesPickUpsForItsSecondsOnly) {
  Compose();
  EXPECT_EQ(OnePickUp(), 1);
  ASSERT_TRUE(RunUntil([] { return Shown(GGame::BoostButton::kButton); }, 2));
  ASSERT_TRUE(WatchVideoFrom(GGame::BoostButton::kButton));
  EXPECT_EQ(GGame::IncomeBoost::SecondsLeft(), 180);
  EXPECT_EQ(eng::Prefs().GetString(GGame::IncomeBoost::kUntilKey, ""), std::to_string(kNow + 180));
  EXPECT_EQ(OnePickUp(), 2);
  Step(2);
  EXPECT_FALSE(Shown(GGame::BoostButton::kButton));
  EXPECT_TRUE(Shown("BoostCountdown"));
  clock = kNow + 179;
  EXPECT_EQ(OnePickUp(), 2) << "the last second still pays twice";
  clock = kNow + 180;
  EXPECT_EQ(OnePickUp(), 1);
  EXPECT_TRUE(RunUntil([] { return Shown(GGame::BoostButton::kButton); }, 2)) << "offered again";
  EXPECT_FALSE(Shown("BoostCountdown"));
}

// A video closed before its end gives nothing, and the offer stays.
TEST_F(BoostGameTest, AVideoClosedEarlyGivesNothing) {
  Compose();
  ASSERT_TRUE(RunUntil([] { return VideoReady(GGame::BoostButton::kButton); }, 5));
  ASSERT_TRUE(Press(GGame::BoostButton::kButton));
  ASSERT_TRUE(RunUntil(AdShowing, 2));
  ASSERT_TRUE(Press(platform::DesktopAdOverlay::kCloseButtonName));
  RunSeconds(1);
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(GGame::IncomeBoost::SecondsLeft(), 0);
  EXPECT_EQ(OnePickUp(), 1);
  EXPECT_TRUE(Shown(GGame::BoostButton::kButton));
}

// A restart keeps what is left of the boost; a clock set back (restart or not) never makes it last longer.
TEST_F(BoostGameTest, ARestartKeepsTheRestAndAClockSetBackEndsIt) {
  Compose();
  ASSERT_TRUE(WatchVideoFrom(GGame::BoostButton::kButton));
  clock = kNow + 100;
  engine.reset();  // the game is gone; its store holds the end
  engine = std::make_unique<eng::Engine>();
  Compose();
  EXPECT_EQ(GGame::IncomeBoost::SecondsLeft(), 80);
  EXPECT_EQ(OnePickUp(), 2);
  clock = kNow - 3600;
  EXPECT_EQ(GGame::IncomeBoost::SecondsLeft(), 0);
  EXPECT_EQ(OnePickUp(), 1);
}

// A second video while one runs does not stack: the end stays where the first put it.
TEST_F(BoostGameTest, ASecondBoostWhileOneRunsDoesNotStack) {
  Compose();
  ASSERT_TRUE(WatchVideoFrom(GGame::BoostButton::kButton));
  clock = kNow + 60;
  EXPECT_FALSE(GGame::IncomeBoost::Start());
  EXPECT_EQ(GGame::IncomeBoost::SecondsLeft(), 120);
  Step(2);
  EXPECT_FALSE(Shown(GGame::BoostButton::kButton)) << "no offer while it runs";
  EXPECT_EQ(OnePickUp(), 2);
}

}  // namespace
}  // namespace app::test
