// The stand-ins' own rules: settings, remote documents, locale names, the desktop network and overlay.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "platform/DesktopAdNetwork.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/DesktopBannerView.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/FileRemoteConfigClient.h"
#include "platform/HouseAd.h"
#include "platform/JsonLinesAnalyticsSdk.h"
#include "platform/PublisherSettings.h"
#include "platform/RemoteDocument.h"
#include "tests/engine/EngineFixture.h"

namespace platform {
namespace {

// The stream is a temporary, so the file is flushed and closed before the path is returned and the
// code under test can read it at once. An existing file of that name is overwritten, which lets a
// loop or a later run reuse the name. Removing the file is up to the caller.
std::string WriteTemp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

TEST(PublisherSettingsTest, LoadsMembersAndKeepsEverythingOnError) {
  PublisherSettings settings;
  std::string error;
  ASSERT_TRUE(settings.Load(WriteTemp("crowd_settings_ok.json", R"({"adAppId": "app-1", "bannerUnits": ["b1", "b2"]})"),
                            error));
  EXPECT_EQ(settings.adAppId, "app-1");
  EXPECT_EQ(settings.bannerUnits.size(), 2u);
  // The document has no member for this key, so the value it had before the load must survive.
  EXPECT_EQ(settings.attributionApiKey, "PLACEHOLDER-ATTRIBUTION-API-KEY");

  // Three kinds of bad input: a member of the wrong type, a root that is not an object, and text
  // that is not JSON. The first also carries a valid socialAppId, which must not be taken over
  // when its neighbour is rejected.
  for (const char* bad : {R"({"adAppId": 5, "socialAppId": "x"})", "[1]", "{oops"}) {
    // Each input gets its own copy of the loaded settings, so damage done by one cannot show up in
    // the next.
    PublisherSettings kept = settings;
    EXPECT_FALSE(kept.Load(WriteTemp("crowd_settings_bad.json", bad), error)) << bad;
    EXPECT_NE(error.find("crowd_settings_bad.json"), std::string::npos);
    EXPECT_EQ(kept.adAppId, "app-1");
    EXPECT_EQ(kept.socialAppId, settings.socialAppId);
  }
  EXPECT_FALSE(settings.Load("/nonexistent/settings.json", error));
}

TEST(PublisherSettingsTest, MaskedNeverShowsMoreThanFourCharacters) {
  // The escaped bytes are one ellipsis in UTF-8. The count in brackets is that of the whole text,
  // 16 here, not of the hidden part; a text shorter than four characters appears in full.
  EXPECT_EQ(Masked("ABCDEFGH12345678"), "ABCD\xE2\x80\xA6(16 chars)");
  EXPECT_EQ(Masked("ab"), "ab\xE2\x80\xA6(2 chars)");
}

TEST(RemoteDocumentTest, MembersBecomeText) {
  // A number becomes its digits, a nested object is written back as compact JSON without the space
  // after the colon, and a string loses its quotes.
  const auto read = ParseRemoteDocument(R"({"show_ad": 0, "ad_banner": {"us": "a1"}, "banner": "1"})");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.values.at("show_ad"), "0");
  EXPECT_EQ(read.values.at("ad_banner"), R"({"us":"a1"})");
  EXPECT_EQ(read.values.at("banner"), "1");
  EXPECT_FALSE(ParseRemoteDocument("[]").ok);
  EXPECT_FALSE(ParseRemoteDocument("{").ok);
}

TEST(LocaleNameTest, CountryPart) {
  // The country is what follows the underscore, up to an encoding after "." or a modifier after
  // "@". A name with no underscore, such as "C", has none.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "US"}, {"de_DE@euro", "DE"}, {"pt_BR", "BR"}, {"C", ""}, {"", ""}};
  for (auto [name, country] : cases) EXPECT_EQ(CountryOfLocaleName(name), country) << name;
  EXPECT_EQ(DesktopDeviceBridge("TR").RegionName(), "TR");
}

TEST(VibrationPatternTest, MillisecondListsOnly) {
  using Ms = std::vector<unsigned>;
  // One bad entry rejects the whole list: "15," gives no value rather than a list holding just 15.
  const std::pair<const char*, std::optional<Ms>> cases[] = {
      {"15,30", Ms{15, 30}},   {"0,400", Ms{0, 400}},   {"7", Ms{7}},         {"", std::nullopt}, {"15,", std::nullopt},
      {"-1,30", std::nullopt}, {"15;30", std::nullopt}, {"a,b", std::nullopt}};
  for (const auto& [text, ms] : cases) EXPECT_EQ(ParseVibrationPattern(text), ms) << text;
  DesktopDeviceBridge bridge("");
  bridge.Vibrate("15,30", -1);  // no haptic device here: a log line, no failure
  bridge.Vibrate("nonsense", -1);
}

// Adds nothing to the engine fixture; it gives the tests that need a running engine and stepped
// frames a suite of their own.
class DesktopTest : public eng::test::EngineTest {};

// The events file is as open to read as the log: ad units appear masked, as they do there.
TEST_F(DesktopTest, AnalyticsFileMasksAdUnits) {
  const std::string path = WriteTemp("crowd-analytics-mask.jsonl", "");
  {
    // The inner scope destroys the SDK before the file is opened for reading, so output it still
    // held back is written by then.
    JsonLinesAnalyticsSdk sdk(path, "");
    sdk.AdEvent(AdAction::Show, AnalyticsAdType::Banner, "admob", "ca-app-pub-1234567890/0987654321");
  }
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("1234567890"), std::string::npos) << text;
  // Finding the masked form, "ca-a", an ellipsis and "(32 chars)", proves that the event was
  // written; the search above would also pass on an empty file.
  EXPECT_NE(text.find(Masked("ca-app-pub-1234567890/0987654321")), std::string::npos) << text;
  std::filesystem::remove(path);
}

TEST_F(DesktopTest, RemoteDocumentArrivesAsynchronouslyAndBadOnesFailTheFetch) {
  struct Case {
    std::string path;
    LastFetchStatus status;
    std::string value;
  };
  const Case cases[] = {{WriteTemp("crowd_remote_ok.json", R"({"ad_banner": "{}"})"), LastFetchStatus::Success, "{}"},
                        {WriteTemp("crowd_remote_bad.json", "{broken"), LastFetchStatus::Failure, "default"},
                        {"", LastFetchStatus::Failure, "default"}};
  for (const Case& c : cases) {
    FileRemoteConfigClient client(c.path);
    bool defaultsSet = false;
    std::optional<FetchTaskOutcome> outcome;
    client.SetDefaults({{"ad_banner", "default"}}, [&] { defaultsSet = true; });
    client.Fetch(0, [&](FetchTaskOutcome o) { outcome = o; });
    EXPECT_FALSE(outcome);                        // never within the call
    // Each turn gives the worker a millisecond and then runs a frame. The limit of 2000 turns
    // makes a fetch that never answers fail at the assertion below, after two seconds or a little
    // more, instead of hanging.
    for (int i = 0; i < 2000 && !outcome; ++i) {  // the file is read on a worker thread
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    ASSERT_TRUE(outcome) << c.path;
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(client.Info().status, c.status) << c.path;
    // Activated after a failed fetch as well: that must leave the default in place.
    client.Activate();
    Step();
    EXPECT_EQ(client.GetString("ad_banner"), c.value) << c.path;
  }
}

// A full-screen button of the game under every ad view.
eng::ui::Button& MakeGameButton() {
  eng::GameObject& canvas = *eng::CreateGameObject("GameCanvas");
  canvas.AddComponent<eng::ui::Canvas>();
  eng::GameObject& object = *eng::CreateGameObject("game_button", &canvas.transform());
  // Filling the canvas puts the button under whatever an ad view covers, so pressing it tells
  // whether a tap gets through.
  eng::ui::RectOf(object).Stretch();
  object.AddComponent<eng::ui::Image>();
  return *object.AddComponent<eng::ui::Button>();
}

TEST_F(DesktopTest, OverlayRewardsOnlyWhenWatchedToTheEnd) {
  DesktopAdNetwork network(DesktopAdOptions{.fillDelaySeconds = 0.5, .watchSeconds = 5, .autoCloseSeconds = 2});
  eng::ui::Button& gameButton = MakeGameButton();
  struct Case {
    double watch;
    const char* countdown;
    int rewards;
  };
  // Watching for 5.1 s passes the 5 s needed but stays short of the automatic close at 5 + 2 = 7
  // s, so the close button is still there to press. After 1.0 s, 5 - 1 = 4 s remain and closing
  // forfeits the reward.
  for (const Case& c : {Case{5.1, "Reward earned", 1}, Case{1.0, "Reward in 4 s", 0}}) {
    auto ad = network.CreateRewarded("unit");
    int opened = 0, closed = 0, rewards = 0;
    ad->onOpening = [&] { ++opened; };
    ad->onEarnedReward = [&](const std::string&, double) { ++rewards; };
    ad->onClosed = [&] { ++closed; };
    ad->Load();
    RunSeconds(0.6);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    RunSeconds(c.watch);
    auto* overlay = engine.FindObjectOfType<DesktopAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CountdownText(), c.countdown);
    EXPECT_FALSE(eng::ui::Press(gameButton)) << "the overlay lets a tap through to the game";
    EXPECT_TRUE(eng::ui::PressButton(DesktopAdOverlay::kCloseButtonName));
    Step(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, c.rewards) << c.watch;
    // Showing uses the ad up, which is why each case creates and loads a new one.
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(engine.FindObjectOfType<DesktopAdOverlay>(), nullptr);
    EXPECT_TRUE(eng::ui::Press(gameButton));
  }
}

TEST_F(DesktopTest, OverlayLeftAloneClosesItselfWithTheReward) {
  DesktopAdNetwork network(DesktopAdOptions{.fillDelaySeconds = 0.1, .watchSeconds = 2, .autoCloseSeconds = 1});
  auto ad = network.CreateRewarded("unit");
  int rewards = 0, closed = 0;
  ad->onEarnedReward = [&](const std::string&, double) { ++rewards; };
  ad->onClosed = [&] { ++closed; };
  ad->Load();
  RunSeconds(0.2);
  ad->Show();
  // Nothing is pressed here: 2 s of watching and 1 s until the automatic close make 3 s, so 3.1 s
  // is just past the end.
  RunSeconds(3.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
}

/// Every text under an object and its children.
std::string TextsBelow(eng::GameObject& root) {
  std::string texts;
  // The newline marks where each text ends, so a search for the ad mark plus a newline cannot
  // match in the middle of a longer text.
  for (eng::ui::Text* text : root.GetComponentsInChildren<eng::ui::Text>(true)) texts += text->text + "\n";
  return texts;
}

// Players see the game's own house ad, marked as an ad; only the ad objects know which adapter served.
TEST_F(DesktopTest, AdViewsShowTheHouseAdAndNeverAnAdapterName) {
  DesktopAdNetwork network(DesktopAdOptions{.fillDelaySeconds = 0.1, .watchSeconds = 1});
  auto banner = network.CreateBanner("unit", BannerSize::AnchoredAdaptive);
  banner->Load();
  banner->Show();
  auto rewarded = network.CreateRewarded("unit");
  rewarded->Load();
  // Longer than the 0.1 s fill delay, so both ads are loaded by now; the banner was told to show
  // before that.
  RunSeconds(0.2);
  rewarded->Show();
  Step();
  auto* view = engine.FindObjectOfType<DesktopBannerView>();
  auto* overlay = engine.FindObjectOfType<DesktopAdOverlay>();
  ASSERT_TRUE(view && overlay);
  ASSERT_TRUE(view->StripShown());
  // The adapter name is available from the view and from the ad, so the searches below check that
  // it is kept out of the visible texts.
  EXPECT_EQ(view->ServedBy(), DesktopAdNetwork::kAdapterName);
  EXPECT_EQ(rewarded->ResponseAdapterName(), DesktopAdNetwork::kAdapterName);
  const HouseAd& look = CurrentHouseAd();
  for (eng::GameObject* root : {&view->gameObject(), &overlay->gameObject()}) {
    const std::string texts = TextsBelow(*root);
    SCOPED_TRACE(texts);
    EXPECT_EQ(texts.find("Adapter"), std::string::npos);
    EXPECT_EQ(texts.find("Desktop"), std::string::npos);
    EXPECT_NE(texts.find(look.name), std::string::npos);
    EXPECT_NE(texts.find(look.mark + "\n"), std::string::npos) << "marked as an ad";
  }
}

TEST_F(DesktopTest, BannerStripFollowsTheVisibleBanner) {
  DesktopAdNetwork network(DesktopAdOptions{.fillDelaySeconds = 0.1, .deviceScale = 2, .screenWidthPixels = 1080});
  auto banner = network.CreateBanner("unit", BannerSize::AnchoredAdaptive);
  int clicks = 0;
  banner->onOpening = [&] { ++clicks; };
  banner->Load();
  banner->Show();
  Step();
  auto* view = engine.FindObjectOfType<DesktopBannerView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->StripShown()) << "shown before it loaded";
  // The earlier Show is remembered: once the fill delay has passed, the strip appears without a
  // second call.
  RunSeconds(0.2);
  EXPECT_TRUE(view->StripShown());
  EXPECT_FLOAT_EQ(view->StripHeight(), banner->HeightInPixels());  // the canvas is as wide as the network's screen
  EXPECT_TRUE(eng::ui::PressButton(DesktopBannerView::kStripName));
  EXPECT_EQ(clicks, 1);

  // Hiding keeps the loaded ad, so the Show that follows brings the strip back without another
  // Load.
  banner->Hide();
  Step();
  EXPECT_FALSE(view->StripShown());
  banner->Show();
  Step();
  EXPECT_TRUE(view->StripShown());
  // The view outlives the banner: it is still read afterwards and must drop its strip by itself.
  banner.reset();  // the adapter let go of its view
  Step();
  EXPECT_FALSE(view->StripShown());
}

TEST_F(DesktopTest, FillRateZeroNeverFills) {
  DesktopAdNetwork network(DesktopAdOptions{.fillRate = 0.0});
  auto ad = network.CreateInterstitial("unit");
  // Starts empty, so the comparison at the end also proves that the failure callback ran.
  std::string error;
  ad->onFailedToLoad = [&](const std::string& e) { error = e; };
  ad->Load();
  RunSeconds(1);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(error, "No fill.");
}

}  // namespace
}  // namespace platform
