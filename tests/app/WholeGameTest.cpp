#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "debug/TemplateScreens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/AttrValue.h"
#include "game/core/Progression.h"
#include "game/crowd/HirePop.h"
#include "game/economy/CoinUI.h"
#include "platform/DesktopAdOverlay.h"
#include "tests/app/ComposedGameFixture.h"
#include "ui/AllIslandsOpen.h"
#include "ui/UIManager.h"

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
  /// Taps a video button until its video plays, as a player does: a placement's first request only loads one
  /// unless it is preloaded. How many taps it took; 0 when no video played.
  int WatchVideoFrom(const char* button) {
    int taps = 0;
    for (int tries = 0; tries < 5 && taps < 3; ++tries) {
      if (!RunUntil([button] { return Pressable(button); }, 5)) return 0;
      if (!Press(button)) continue;  // a video button that has just asked the ad manager turned itself off
      ++taps;
      if (WatchAd()) return taps;
    }
    return 0;
  }
  static bool Pressable(const char* name) {
    const eng::ui::Button* button = eng::ui::FindButton(name);
    return button && button->interactable();
  }
};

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
  // Retry's videos are preloaded at start-up: the first tap shows one.
  EXPECT_EQ(WatchVideoFrom("retry"), 1);
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  // Retried, not given up: the screen closes without the level's complete screen.
  EXPECT_TRUE(RunUntil([this] { return engine->Find("ReviveScreenPrefab") == nullptr; }, 5));
  EXPECT_EQ(engine->Find("CompleteScreenPrefab"), nullptr);
}

// The fail screen's Revive can be pressed: the first offer only loads a video for it (and restarts, unwatched);
// the next offer shows that video and play goes on without a restart.
TEST_F(WholeGameTest, FailScreenReviveShowsARewardedVideoThenPlaysOn) {
  Compose();
  bool watched = false;
  for (int offer = 0; offer < 2 && !watched; ++offer) {
    ASSERT_TRUE(debug::OpenTemplateScreen("fail"));
    ASSERT_TRUE(RunUntil([] { return Pressable("revive"); }, 5)) << "offer " << offer;
    Press("revive");
    watched = WatchAd();
  }
  ASSERT_TRUE(watched);
  EXPECT_EQ(AdEvents("RewardReceived", "RewardedVideo"), 1);
  EXPECT_EQ(Progression("revival_get"), 1);
  EXPECT_TRUE(RunUntil([this] { return engine->Find("FailureScreenPrefab") == nullptr; }, 5));
  EXPECT_EQ(GGame::GamePlay::Instance()->gameState, GGame::GameState::Gaming);
}

// The skin reward's "get" can be pressed, and the watched video gives the level's reward skin.
TEST_F(WholeGameTest, SkinRewardGetShowsARewardedVideoThenGivesTheSkin) {
  ReturningPlayer();
  GGame::Game::User().PlayerSkin.SetValue(2);  // another skin than the level's reward
  Compose();
  const int skin = GGame::GamePlay::Instance()->LevelData.RewardCarSkin;
  ASSERT_NE(GGame::Game::User().PlayerSkin.Value(), skin);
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
  // The next video of a placement loads as soon as one closes: the first tap shows it.
  EXPECT_EQ(WatchVideoFrom("video"), 1);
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
  GGame::HirePop* panel = GGame::HirePop::Current();
  ASSERT_TRUE(counter && counter->icomimg && panel && panel->Recuimg);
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
    ASSERT_TRUE(panel->Recuimg->sprite);
    EXPECT_EQ(panel->Recuimg->sprite->name, c.icon);
    EXPECT_EQ(panel->Recuimg->color, c.tint);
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

}  // namespace
}  // namespace app::test
