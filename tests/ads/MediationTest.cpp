// The mediation core: order strings, the lists built from the remote configuration, the task walk, the gate.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "ads/AdMob.h"
#include "ads/AdsRemoteConfig.h"
#include "game/profile/User.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/FileRemoteConfigClient.h"
#include "tests/ads/AdsFixture.h"

namespace GGame::test {
namespace {

struct OrderCase {
  const char* order;
  std::vector<int> units;  // AdMob unit index of each entry
};

class OrderStringTest : public AdsTest, public ::testing::WithParamInterface<OrderCase> {};

// Only the AdMob adapter is present, so entries for other networks, such as f1 and u, must vanish
// from the list.
TEST_P(OrderStringTest, ParsesOverTheAdMobAdapterOnly) {
  std::vector<std::unique_ptr<AdBase>> adapters;
  adapters.push_back(std::make_unique<AdMob>());
  AdShowList list;
  Ads::ParseOrder(GetParam().order, adapters, list);
  std::vector<int> units;
  for (auto& show : list) units.push_back(show->IdIdx);
  EXPECT_EQ(units, GetParam().units);
}

// Unit numbers count from 1 and indexes from 0, so a2 gives 1 and a12 gives 11, with no upper
// limit applied at this stage. A number that is missing, unreadable, too large for an int or below
// 1 gives index 0. Duplicates stay. A blank before the letter loses the entry, as in "A3, a1",
// which leaves only index 2.
INSTANTIATE_TEST_SUITE_P(Examples, OrderStringTest,
                         ::testing::Values(OrderCase{"a2,a1,f1,f2,u", {1, 0}}, OrderCase{"a,a0,a-3", {0, 0, 0}},
                                           OrderCase{"f1,u", {}}, OrderCase{"A3, a1", {2}}, OrderCase{"a1,a1", {0, 0}},
                                           OrderCase{"ax,a12", {0, 11}}, OrderCase{"", {}},
                                           // the unit number reads as the ruler's numbers do: blanks and a sign
                                           OrderCase{"a2 ,a1", {1, 0}}, OrderCase{"a+3,a 2", {2, 1}},
                                           OrderCase{"a2x,a99999999999", {0, 0}}));

TEST_F(AdsTest, BuiltInOrdersGiveTheDefaultLists) {
  Ads* ads = StartAds();
  EXPECT_EQ(DescribeList(ads->BannerList()), "AdMob_0,AdMob_1");
  EXPECT_EQ(DescribeList(ads->InterstitialList()), "AdMob_0");
}

TEST_F(AdsTest, UsDevicesGetTheirOwnBannerOrder) {
  // The region has to be set before StartAds, because the lists are first built during start-up.
  device->region = "US";
  Ads* ads = StartAds();
  EXPECT_EQ(DescribeList(ads->BannerList()), "AdMob_1,AdMob_0");
}

TEST_F(AdsTest, FetchedOrderTakesEffectOnTheNextShow) {
  // The fixture's region is "DE", which selects the lower-case key "de". Its a3 becomes index 2
  // although only one banner unit is configured; the list does not clamp.
  remote->remoteValues = {{"ad_banner", R"({"de": "a3,a1"})"}};
  Ads* ads = StartAds();
  Step(5);  // defaults, fetch, activation
  ads->ShowBanner(nullptr);
  EXPECT_EQ(DescribeList(ads->BannerList()), "AdMob_2,AdMob_0");
}

TEST_F(AdsTest, DocumentFileSetsTheBannerOrderOfTheCountryOrFallsBack) {
  struct Case {
    const char* document;
    const char* order;
  };
  // The first two cases show that ad_banner may be a string holding JSON or a nested object. In
  // the third the whole file is unreadable; in the fourth the file is fine and only the value
  // inside it is broken.
  const Case cases[] = {{R"({"ad_banner": "{\"default\": \"a1,a2\", \"de\": \"a2,a1\"}"})", "AdMob_1,AdMob_0"},
                        {R"({"ad_banner": {"default": "a1", "de": "a2,a3"}})", "AdMob_1,AdMob_2"},
                        {R"({"ad_banner": "{not json")", "AdMob_0,AdMob_1"},    // the built-in document
                        {R"({"ad_banner": "{not json"})", "AdMob_0,AdMob_1"}};  // the fixed order
  const auto path = std::filesystem::temp_directory_path() / "crowd_remote_banner.json";
  for (const Case& c : cases) {
    // The advertising configuration lives in statics that outlast the Ads object, so each case
    // must clear what the previous one left.
    ResetAdsAnalyticsStatics();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // client reads it.
    std::ofstream(path) << c.document;
    // Installing destroys the fixture's fakes, so the remote and device pointers must not be used
    // from here on.
    platform::Platform().Install(std::make_unique<platform::FileRemoteConfigClient>(path.string()));
    platform::Platform().Install(std::make_unique<platform::DesktopDeviceBridge>("DE"));
    Ads* ads = StartAds();
    // The document is read on a worker thread; its values are active a few frames after it arrives.
    for (int i = 0; i < 2000 && platform::Platform().remoteConfig().Info().status == platform::LastFetchStatus::Pending;
         ++i) {
      // The sleep gives the worker time and the frame lets the main thread take delivery. With
      // 2000 rounds the wait lasts at least two seconds before it gives up.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    Step(5);
    ads->ShowBanner(nullptr);
    EXPECT_EQ(DescribeList(ads->BannerList()), c.order) << c.document;
    eng::Destroy(ads->gameObject());
    Step();
  }
}

TEST_F(AdsTest, OrderWithoutAdaptersCallsBackFailureTwoFramesLater) {
  // Neither f1 nor u matches an adapter, so the interstitial list ends up empty.
  remote->remoteValues = {{"ad_inter", R"({"default": "f1,u"})"}};
  Ads* ads = StartAds();
  Step(5);
  Outcome outcome;
  ads->ShowInterstitial(outcome.Callback());
  Step(1);  // the walk finds no entry
  // The failure must not be reported in the frame that walks the list, so a caller is never called
  // back from inside its own request.
  EXPECT_EQ(outcome.calls, 0);
  Step(3);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(ads->TaskCount(), 0u);
}

TEST_F(AdsTest, InterstitialWithBiddingWalksOneEntry) {
  // Three entries shrink to one with index 0; simply keeping the first entry, a2, would have given
  // index 1.
  remote->remoteValues = {{"ad_inter", R"({"default": "a2,a1,a3"})"}};
  Ads* ads = StartAds();
  Step(5);
  ads->ShowInterstitial(nullptr);
  EXPECT_EQ(DescribeList(ads->InterstitialList()), "AdMob_0");
}

// An adapter that reports whatever the test scripts, to exercise the task walk alone.
class ScriptedAdapter final : public AdBase {
public:
  int reports = 1;  // completion reports per show; 0 = fail over
  GGame::Advertiser Advertiser() const override { return Advertiser::AdMob; }
  void InitSdkParams() override {}
  eng::Routine Init() override { co_return; }
  bool ShowInterstitial(std::shared_ptr<AdTask> task, int) override {
    // With reports at 0 the task is sent on to its next entry. The method returns true either way,
    // so the outcome travels through the task and not through the return value.
    if (reports == 0) task->ReqNextAd();
    for (int i = 0; i < reports; ++i) task->OnAdCompletedSuccess(Advertiser::AdMob);
    return true;
  }
};

class ScriptedAds final : public Ads {
public:
  ScriptedAdapter* adapter = nullptr;

protected:
  std::vector<std::unique_ptr<AdBase>> CreateAdapters() override {
    auto scripted = std::make_unique<ScriptedAdapter>();
    // The raw pointer is taken before the move; Ads then owns the adapter, so the pointer is good
    // only while the component keeps it.
    adapter = scripted.get();
    std::vector<std::unique_ptr<AdBase>> kinds;
    kinds.push_back(std::move(scripted));
    return kinds;
  }
};

class TaskWalkTest : public AdsTest {
protected:
  ScriptedAds* ads = nullptr;
  void SetUp() override {
    StartAnalytics();
    // StartAds would create a plain Ads, so its steps are repeated here with the scripted
    // subclass. The adapter pointer stays null until CreateAdapters has run.
    ads = Make("Ads")->AddComponent<ScriptedAds>();
    Step(3);
  }
};

TEST_F(TaskWalkTest, DuplicateCompletionReportsRunTheCallbackOnce) {
  ads->adapter->reports = 2;
  Outcome outcome;
  ads->ShowInterstitial(outcome.Callback());
  Step(6);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.ok);
}

TEST_F(TaskWalkTest, ThrowingCallbackIsCaughtAndLaterRequestsStillWork) {
  // An exception that got past the mediation core would surface in the Step below and fail the
  // test.
  ads->ShowInterstitial([](bool, bool, Advertiser) { throw std::runtime_error("screen gone"); });
  Step(4);
  Outcome outcome;
  ads->ShowInterstitial(outcome.Callback());
  Step(4);
  EXPECT_EQ(outcome.calls, 1);
  // Zero tasks means that the request whose callback threw was removed as well.
  EXPECT_EQ(ads->TaskCount(), 0u);
}

TEST_F(TaskWalkTest, ExhaustedListReportsFailure) {
  ads->adapter->reports = 0;
  Outcome outcome;
  ads->ShowInterstitial(outcome.Callback());
  Step(6);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.ok);
}

// --- the interstitial gate

class GateTest : public AdsTest {
protected:
  Ads* ads = nullptr;
  void SetUp() override {
    // The gate stays closed until the tutorial is finished, so the other tests need this set.
    Game::User().FinishGuide.SetValue(true);
    ads = StartAds();
    ads->InitControl();
  }
};

TEST_F(GateTest, TimeModeOpensOnlyAfterTheInterval) {
  // The interval is two seconds: the gate is closed at 1.9, open at 2.1, and closed again once an
  // interstitial is recorded as played.
  RemoteValues({{"in_interval", "2"}});
  RunSeconds(1.9);
  EXPECT_FALSE(ads->CanPlayInterstitial(1));
  RunSeconds(0.2);
  EXPECT_TRUE(ads->CanPlayInterstitial(1));
  ads->PlayedInterstitialAds(1);
  EXPECT_FALSE(ads->CanPlayInterstitial(1));
}

TEST_F(GateTest, LevelModeCountsLevelsSinceTheLastInterstitial) {
  // in_ruler 1 selects counting by level and in_played 2 asks for two levels. From the initial
  // -100, level -98 is just enough; after one played at level 5, level 6 is one short and level 7
  // opens the gate.
  RemoteValues({{"in_ruler", "1"}, {"in_played", "2"}});
  EXPECT_TRUE(ads->CanPlayInterstitial(-98));  // compared against -100 before the first one
  ads->PlayedInterstitialAds(5);
  EXPECT_FALSE(ads->CanPlayInterstitial(6));
  EXPECT_TRUE(ads->CanPlayInterstitial(7));
}

TEST_F(GateTest, ClosedBySwitchOrUnfinishedTutorial) {
  RemoteValues({{"in_ruler", "1"}, {"show_ad", "0"}});
  EXPECT_FALSE(ads->CanPlayInterstitial(50));
  RemoteValues({{"in_ruler", "1"}});
  Game::User().FinishGuide.SetValue(false);
  EXPECT_FALSE(ads->CanPlayInterstitial(50));
}

TEST_F(GateTest, NewRulerModeUsesTheRulerInterval) {
  AdsRemoteConfig::EnableNewInterstitialRuler = true;
  Step(5);  // remote configuration initialised: the built-in ruler 3|15 applies
  // The ruler's interval is 15 seconds: 14 fall short, and the further 1.5 pass it.
  RunSeconds(14);
  EXPECT_FALSE(ads->CanPlayInterstitial(1));
  RunSeconds(1.5);
  EXPECT_TRUE(ads->CanPlayInterstitial(1));
}

}  // namespace
}  // namespace GGame::test
