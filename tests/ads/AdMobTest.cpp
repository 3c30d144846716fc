// The ad network adapter against the scripted network: banner units, fills, rewarded outcomes, failures.
#include "ads/AdMob.h"
#include "ads/BannerAd.h"
#include "tests/ads/AdsFixture.h"

namespace GGame::test {
namespace {

/// Whether the hiring panel is up, as the banner asks it.
struct HirePanelFlag final : HirePanelState {
  bool open = false;
  bool IsHirePanelOpen() const override { return open; }
};

class AdMobTest : public AdsTest {
protected:
  HirePanelFlag hirePanel;
  Ads* ads = nullptr;
  AdMob* admob = nullptr;
  void SetUp() override {
    ads = StartAds();
    // The cast is unchecked: it relies on the plain Ads component listing its AdMob adapter first.
    admob = static_cast<AdMob*>(ads->Adapters().front().get());
  }
  // The show list is empty, so the task has no further entry to move to. The callback points at
  // outcome, which must outlive every report.
  std::shared_ptr<AdTask> Task(AdType type, AdPlacement placement, Outcome& outcome) {
    return std::make_shared<AdTask>(type, placement, std::make_shared<AdShowList>(), outcome.Callback());
  }
};

TEST_F(AdMobTest, BannerUnitIndexIsClamped) {
  // With one configured unit both 5 and -1 are out of range, and both must land on index 0: one
  // banner view, loaded twice.
  for (int idIdx : {5, -1}) {
    Outcome outcome;
    admob->ShowBanner(Task(AdType::Banner, AdPlacement::Banner, outcome), idIdx);
    network->FillPending(false);  // fails over; the next request may start
    Step(4);
  }
  EXPECT_EQ(admob->banners.size(), 1u);
  EXPECT_EQ(network->LoadCount("banner-unit"), 2);
}

TEST_F(AdMobTest, LoadedBannerIsShownAgainAtOnce) {
  Outcome first;
  ads->ShowBanner(first.Callback());
  Step(2);
  network->FillPending(true);
  Step(3);
  ASSERT_TRUE(first.ok);
  EXPECT_TRUE(admob->banners[0]->visible());
  // The interstitial events appear although only a banner was asked for: start-up already
  // requested an interstitial, and FillPending answers both loads.
  EXPECT_EQ(analytics->Names("design"),
            (std::vector<std::string>{"inter:request", "banner:request", "inter:filling:FakeMediationAdapter",
                                      "banner:filling:FakeMediationAdapter", "banner:show:FakeMediationAdapter"}));
  ads->HideBanner();
  EXPECT_FALSE(admob->banners[0]->visible());
  Outcome again;
  // No FillPending follows this call, so success here has to come from the view that is already
  // loaded.
  ads->ShowBanner(again.Callback());
  Step(4);
  EXPECT_TRUE(again.ok);
  EXPECT_TRUE(admob->banners[0]->visible());
}

TEST_F(AdMobTest, BannerFailureTriesTheNextEntryThenReportsFailure) {
  Outcome outcome;
  ads->ShowBanner(outcome.Callback());
  // Two banner loads are expected, so three rounds leave one to spare.
  for (int i = 0; i < 3; ++i) {
    Step(2);
    network->FillPending(false);
  }
  Step(3);
  // The refusal of the first entry must not reach the caller; only the end of the list does, once.
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(network->LoadCount("banner-unit"), 2);  // the default order lists unit 1, clamped to the only unit
}

struct RewardCase {
  bool watchedToEnd;
  bool rewarded;
};

class RewardedTest : public AdMobTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedTest, RewardOnlyWhenEarnedBeforeClose) {
  RunSeconds(3);  // the preload of the Retry unit
  network->FillPending(true);
  ASSERT_TRUE(ads->IsRewardedVideoReady(AdPlacement::Retry));
  Outcome outcome;
  ads->ShowRewardedVideo(outcome.Callback(), AdPlacement::Retry);
  Step(2);
  ASSERT_TRUE(network->FinishPresentation(GetParam().watchedToEnd));
  Step(3);
  EXPECT_EQ(outcome.calls, 1);
  // The show counts as successful even when the player leaves early; only the rewarded flag
  // differs between the two cases.
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.rewarded, GetParam().rewarded);
  EXPECT_EQ(network->LoadCount("retry-unit"), 2);  // reloaded after the close
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedTest, ::testing::Values(RewardCase{true, true}, RewardCase{false, false}));

TEST_F(AdMobTest, RewardedForAnotherPlacementUsesRetryUnitsAndFailsOverThisTime) {
  RunSeconds(3);
  network->FillPending(true);
  // The loaded Retry video does not make Coin ready, since readiness is kept per placement.
  EXPECT_FALSE(ads->IsRewardedVideoReady(AdPlacement::Coin));
  Outcome outcome;
  ads->ShowRewardedVideo(outcome.Callback(), AdPlacement::Coin);
  Step(5);
  EXPECT_FALSE(outcome.ok);
  // The failed request still leaves an entry for Coin, and that entry accounts for the second load
  // of the retry unit.
  EXPECT_EQ(admob->rewards.count(AdPlacement::Coin), 1u);
  EXPECT_EQ(network->LoadCount("retry-unit"), 2);
}

// A video button waits on the list its show walks: Coin borrows Retry's units, so asking to load one for Coin
// makes the next show for Coin play it instead of failing over.
TEST_F(AdMobTest, LoadingAVideoForAPlacementMakesItsNextShowPlay) {
  RunSeconds(3);
  network->FillPending(true);
  EXPECT_TRUE(ads->CanShowRewardedVideo(AdPlacement::Retry)) << "preloaded at start-up";
  EXPECT_FALSE(ads->CanShowRewardedVideo(AdPlacement::Coin));
  ads->LoadRewardedVideo(AdPlacement::Coin);
  EXPECT_FALSE(ads->CanShowRewardedVideo(AdPlacement::Coin)) << "still loading";
  network->FillPending(true);
  ASSERT_TRUE(ads->CanShowRewardedVideo(AdPlacement::Coin));
  EXPECT_FALSE(ads->IsRewardedVideoReady(AdPlacement::Coin)) << "the core's own readiness keeps its rule";
  Outcome outcome;
  ads->ShowRewardedVideo(outcome.Callback(), AdPlacement::Coin);
  Step(3);
  ASSERT_EQ(network->presented.size(), 1u);
}

TEST_F(AdMobTest, InterstitialCloseReloadsEveryUnit) {
  network->FillPending(true);
  Outcome outcome;
  ads->ShowInterstitial(outcome.Callback());
  Step(2);
  // This shared pointer keeps the old interstitial alive after its slot is refilled, so the test
  // can still ask whether it was destroyed.
  auto shown = admob->interstitials[0];
  ASSERT_TRUE(network->FinishPresentation(true));
  Step(3);
  EXPECT_TRUE(outcome.ok);
  EXPECT_FALSE(outcome.rewarded);
  EXPECT_NE(admob->interstitials[0], shown);
  EXPECT_TRUE(shown->destroyed());
}

TEST_F(AdMobTest, AndroidConfigurationHasNoRewardedUnits) {
  AdMob android;
  // The platform kind must change before InitSdkParams, which picks the unit lists by it.
  device->kind = platform::PlatformKind::Android;
  android.InitSdkParams();
  EXPECT_TRUE(android.rewardUnitIds.empty());
  EXPECT_EQ(android.unitid_banners, (std::vector<std::string>{"banner-unit"}));
  EXPECT_EQ(android.GetPlacementId(AdPlacement::Retry, 0), "");
  // Index 3 with a single unit gives an empty id here, whereas ShowBanner clamps such an index.
  EXPECT_EQ(android.GetPlacementId(AdPlacement::Banner, 3), "");
}

TEST_F(AdMobTest, BannerControllerRetriesEverySecondUntilFilled) {
  BannerAd* banner = Make("Banner")->AddComponent<BannerAd>(hirePanel);
  RunSeconds(3.1);
  EXPECT_TRUE(banner->isRequiring());
  network->FillPending(false);
  RunSeconds(0.2);
  network->FillPending(false);  // the second entry of the banner order
  // Both entries have now been refused, so the request has failed. These 1.2 seconds cover the
  // one-second wait before the next attempt, whose load is then filled.
  RunSeconds(1.2);
  network->FillPending(true);
  RunSeconds(0.2);
  EXPECT_FALSE(banner->isRequiring());
  EXPECT_TRUE(admob->banners[0]->visible());
}

TEST_F(AdMobTest, BannerStaysHiddenWhileTheHirePanelIsOpen) {
  // Loads are answered without FillPending, so the banner can arrive while the panel is open.
  network->autoFill = true;
  BannerAd* banner = Make("Banner")->AddComponent<BannerAd>(hirePanel);
  // The first request loads the view; the second finds it loaded and would show it again at once.
  for (const bool loadedBefore : {false, true}) {
    SCOPED_TRACE(loadedBefore ? "banner loaded before" : "first banner");
    hirePanel.open = true;
    banner->Require();
    RunSeconds(0.5);
    // No frame runs between this reset and the checks, so they see what the open panel left
    // behind.
    hirePanel.open = false;
    ASSERT_EQ(admob->banners.size(), 1u);
    EXPECT_FALSE(admob->banners[0]->visible());
  }
}

}  // namespace
}  // namespace GGame::test
