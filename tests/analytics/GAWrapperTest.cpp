// The analytics wrapper: the event catalogue, remote values, the A/B dimension, rewarded timers.
#include <functional>

#include "tests/ads/AdsFixture.h"

namespace GGame::test {
namespace {

// One row of the catalogue. `name` becomes the suffix of the generated test name, so it has to be
// unique and hold only letters, digits or underscores. `call` gets the started wrapper; rows for
// static senders ignore it.
struct EventCase {
  const char* name;
  std::function<void(GAWrapper&)> call;
  // An ordered_json object compares its keys in sequence, so the fields must be listed in the
  // order in which they are sent.
  nlohmann::ordered_json expected;  // the fields of the one event sent
};

class CatalogueTest : public AdsTest, public ::testing::WithParamInterface<EventCase> {};

nlohmann::ordered_json Design(const char* id) { return {{"kind", "design"}, {"event", id}}; }

// Absent parts are left out as keys, not stored as null, so a row also proves that the wrapper
// adds no extra field. PE_VideoRevive(9) needs all of them: p2 "rewardVideo", p3 "people" and
// score 9.
nlohmann::ordered_json Progression(const char* status, const char* p1, const char* p2 = nullptr,
                                   const char* p3 = nullptr, std::optional<int> score = std::nullopt) {
  nlohmann::ordered_json e{{"kind", "progression"}, {"status", status}, {"p1", p1}};
  if (p2) e["p2"] = p2;
  if (p3) e["p3"] = p3;
  if (score) e["score"] = *score;
  return e;
}

// The amount goes in as a float; the whole numbers in the table, such as 300, are exact in that
// type, so plain equality works.
nlohmann::ordered_json Resource(const char* flow, const char* currency, float amount, const char* type,
                                const char* id) {
  return {{"kind", "resource"}, {"flow", flow},     {"currency", currency},
          {"amount", amount},   {"itemType", type}, {"itemId", id}};
}

TEST_P(CatalogueTest, SendsTheExactEvent) {
  GAWrapper* wrapper = StartAnalytics();
  // Start-up sends events of its own; dropping them leaves just what the row's call sends.
  analytics->events.clear();
  GetParam().call(*wrapper);
  // Stops the test before events[0] is read from an empty list, and also fails a call that sends
  // twice.
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0], GetParam().expected);
}

// The strings are matched character for character, including case and spaces: "homepage:enter" and
// "homePage: enter" are two different events. Rows with two numbers use different ones, so swapped
// arguments show up: PE_ResetClickCount(5, 2) must give p2 "2" and p3 "5", and
// Ad_Inter_Show_Times("X", 4) puts the 4 ahead of the name. A changed string here means a changed
// event name for whoever reads the data.
const EventCase kCatalogue[] = {
    {"bannerRequest", [](GAWrapper&) { GAWrapper::Ad_Banner_Req_Times(); }, Design("banner:request")},
    {"bannerFilling", [](GAWrapper&) { GAWrapper::Ad_Banner_Loaded_Times("X"); }, Design("banner:filling:X")},
    {"bannerClick", [](GAWrapper&) { GAWrapper::Ad_Banner_Click_Times("X"); }, Design("banner:click:X")},
    {"interShowLevel", [](GAWrapper&) { GAWrapper::Ad_Inter_Show_Times("X", 4); }, Design("inter:show:4:X")},
    {"interClick", [](GAWrapper&) { GAWrapper::Ad_Inter_Click_Times("X"); }, Design("inter:click:X")},
    {"rewardShow", [](GAWrapper&) { GAWrapper::Ad_Reward_Show_Times("X"); }, Design("reward:show:X")},
    {"tenjinDeeplink", [](GAWrapper& g) { g.DE_Tenjin_Deeplink("d"); }, Design("tenjin:deeplink:d")},
    {"tenjinOld", [](GAWrapper& g) { g.DE_Tenjin_Connect_Old(); }, Design("tenjin:connect_old")},
    {"enter", [](GAWrapper& g) { g.DE_Enter(); }, Design("homepage:enter")},
    {"sound", [](GAWrapper& g) { g.DE_Sound(); }, Design("homepage:set:sound")},
    {"shopSelect", [](GAWrapper& g) { g.DE_ShopSelect(3); }, Design("homepage:shop:skin_3")},
    {"repeatDead", [](GAWrapper& g) { g.HomePageGamePageLevelRepeatDead(3, 7); },
     Design("homePage:gamePage:repeat:repeat_3:7")},
    {"enterWithSpace", [](GAWrapper& g) { g.OnUserEnterMainPageClickButtonDesignEvent(); }, Design("homePage: enter")},
    {"progressionStart", [](GAWrapper& g) { g.OnProgressionStart(2); }, Progression("Start", "game", "level", "2")},
    {"clickNextLevel", [](GAWrapper& g) { g.OnProgressionClickNextLevel(4); },
     Progression("Complete", "resultPage", "next level", "4")},
    {"resetClickCount", [](GAWrapper& g) { g.PE_ResetClickCount(5, 2); },
     Progression("Complete", "continuePage2", "2", "5")},
    {"clickShop", [](GAWrapper& g) { g.PE_ClickShop(6); }, Progression("Start", "shop_click", "6")},
    {"undo", [](GAWrapper& g) { g.PE_UndoClick(1); }, Progression("Complete", "continuePage3", "Undo", "1")},
    {"challengeTimeout", [](GAWrapper& g) { g.PE_ChallengeFail(1, true); },
     Progression("Fail", "continuePage3", "time", "1")},
    {"challengeBomb", [](GAWrapper& g) { g.PE_ChallengeFail(1, false); },
     Progression("Fail", "continuePage3", "bomb", "1")},
    {"guide5", [](GAWrapper& g) { g.Guide5_Revers(); }, Progression("Complete", "guide5_revers", "people")},
    {"videoReviveScore", [](GAWrapper& g) { g.PE_VideoRevive(9); },
     Progression("Fail", "revival_get", "rewardVideo", "people", 9)},
    {"videoReviveClickNo", [](GAWrapper& g) { g.PE_VideoReviveClick(false, 2); },
     Progression("Fail", "Continue_get", "no", "2")},
    {"coinReive", [](GAWrapper& g) { g.PE_CoinReive(2); }, Progression("Fail", "continuePage", "life_get", "2")},
    {"skinRewardGet", [](GAWrapper& g) { g.PE_SKinRewardGet(8); }, Progression("Complete", "SkinGet_page", "8")},
    {"shopColor", [](GAWrapper& g) { g.PE_ShopGetColor(1, 2); }, Progression("Start", "shop_color", "color_1_2")},
    {"goldSteer", [](GAWrapper& g) { g.RE_ShopGoldBuySteerWheel(4, 300); },
     Resource("Sink", "gold", 300, "steer_get", "steer_4")},
    {"videoColor", [](GAWrapper& g) { g.RE_ShopVideoGotColor(1, 2); },
     Resource("Sink", "videoAd", 1, "color_get", "color_1_2")},
    {"shopVideoSkin", [](GAWrapper& g) { g.RE_ShopVideoSkin(); },
     Resource("Source", "skin", 1, "skin_get", "ramdom_video")},
    {"videRevive", [](GAWrapper& g) { g.RE_VideRevive(); }, Resource("Source", "life", 1, "Continue", "videoAd")},
    {"timeRevive", [](GAWrapper& g) { g.RE_TimeRevive(); }, Resource("Source", "time", 5, "continue", "videoAd")},
};

// Names each test after its row instead of its index, so a failure reads as
// Catalogue/CatalogueTest.SendsTheExactEvent/undo.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, BusinessEventsSendNothing) {
  GAWrapper* wrapper = StartAnalytics();
  // Without this the start-up events would make the emptiness check fail.
  analytics->events.clear();
  wrapper->NewBusinessEvent("usd", 1, "pack", "p1", "card", "receipt");
  EXPECT_TRUE(analytics->events.empty());
}

struct RemoteCase {
  const char* key;
  // An empty string is a different case from nullptr: the value has arrived but holds no number.
  const char* text;  // nullptr: not ready
  // Returning int lets one table hold both the numeric getters and the yes/no ones, which are cast
  // to 0 or 1.
  std::function<int()> read;
  int expected;
};

class RemoteValueTest : public AdsTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValueTest, ParsesWholeNumbersOrFallsBack) {
  // With a null text no remote values are installed at all, so the getter has to answer from its
  // built-in default.
  if (GetParam().text) RemoteValues({{GetParam().key, GetParam().text}});
  EXPECT_EQ(GetParam().read(), GetParam().expected);
}

// The interval falls back to 90 for anything that is not a number from end to end, so "45s" gives
// 90 and not 45. The two switches treat "2" differently: the banner stays off, while show_ad
// counts as on. Keys repeat between rows, so the tests keep their index as name.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteValueTest,
    ::testing::Values(RemoteCase{"in_interval", "45", &GAWrapper::InterstitialInterval, 45},
                      RemoteCase{"in_interval", "45s", &GAWrapper::InterstitialInterval, 90},
                      RemoteCase{"in_interval", "", &GAWrapper::InterstitialInterval, 90},
                      RemoteCase{"in_interval", nullptr, &GAWrapper::InterstitialInterval, 90},
                      RemoteCase{"in_startlv", nullptr, &GAWrapper::InterstitialStartLevel, 160},
                      RemoteCase{"banner", "2", [] { return int(GAWrapper::IsShowUIBanner()); }, 0},
                      RemoteCase{"banner", "1", [] { return int(GAWrapper::IsShowUIBanner()); }, 1},
                      RemoteCase{"show_ad", "2", [] { return int(GAWrapper::ShowAd()); }, 1},
                      RemoteCase{"show_ad", "0", [] { return int(GAWrapper::ShowAd()); }, 0}));

TEST_F(AdsTest, GroupBSendsLevelBDimension) {
  // Has to be stored before the start, because the dimension is sent while the wrapper starts.
  eng::Prefs().SetInt("ABTest", 1);
  StartAnalytics();
  // The dimension must be the last start-up event. The parentheses around the JSON keep the macro
  // from splitting it at its commas.
  EXPECT_EQ(analytics->events.back(), (nlohmann::ordered_json{{"kind", "dimension"}, {"dimension01", "level-b"}}));
  EXPECT_TRUE(GAWrapper::Inited);
}

// Runs the timer for 1 s, pauses for 5 s and runs it for 1 s more. The result must be about 2000
// ms; counting the pause would give about 7000.
TEST_F(AdsTest, PauseFreezesOnlyTheRewardedTimer) {
  GAWrapper* wrapper = StartAnalytics();
  engine.RaiseApplicationPause(true);  // no rewarded ad on screen: nothing to pause
  engine.RaiseApplicationPause(false);
  wrapper->StartRewardTimer("unit-r");
  RunSeconds(1);
  engine.RaiseApplicationPause(true);
  RunSeconds(5);
  engine.RaiseApplicationPause(false);
  RunSeconds(1);
  const int64_t ms = wrapper->StopRewardTimer("unit-r");
  // The margin of 40 ms leaves room for the pause and stop falling on frame boundaries.
  EXPECT_NEAR(static_cast<double>(ms), 2000.0, 40.0);
  // Stopping also clears the placement, which marks that no rewarded ad is being timed any more.
  EXPECT_TRUE(wrapper->currentRewardedVideoPlacement.empty());
}

TEST_F(AdsTest, SecondWrapperDestroysItself) {
  GAWrapper* first = StartAnalytics();
  StartAnalytics();
  // Checks after a full frame, so the duplicate's removal must not clear or replace the shared
  // instance either.
  Step(1);
  EXPECT_EQ(GAWrapper::Instance(), first);
}

}  // namespace
}  // namespace GGame::test
