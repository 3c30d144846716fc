// Remote ad configuration: country selection, fallbacks, the ruler document, the A/B group.
#include "ads/AdsRemoteConfig.h"
#include "analytics/ABTest.h"
#include "tests/ads/AdsFixture.h"

namespace GGame::test {
namespace {

struct ConfigCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* region;
  std::string document;
  std::string expected;
};

class ConfigStrTest : public AdsTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigStrTest, PicksCountryThenDefaultThenFixedOrder) {
  // GetConfigStr looks up the device's country during the call, so the region is set first.
  device->region = GetParam().region;
  EXPECT_EQ(AdsRemoteConfig::GetConfigStr(GetParam().document, AdPlacement::Banner), GetParam().expected);
}

// A German device with neither "de" nor "default" in the document gets the fixed order. So does a
// US device whose "us" value is a number: the lookup does not go on to "default", which would give
// a2. An empty region is looked up as "unknown", an ordinary key that beats "default", hence a3.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConfigStrTest,
    ::testing::Values(ConfigCase{"us", "US", AdsRemoteConfig::local_banner_order_str, "a2,a1,f1,f2,u"},
                      ConfigCase{"de", "DE", AdsRemoteConfig::local_banner_order_str, "a1,a2,f1,f2,u"},
                      ConfigCase{"usOnlyOnGermanDevice", "DE", R"({"us": "a1"})", "a1,a2,f1,f2,u"},
                      ConfigCase{"notJson", "US", "{not json", "a1,a2,f1,f2,u"},
                      ConfigCase{"notAString", "US", R"({"us": 5, "default": "a2"})", "a1,a2,f1,f2,u"},
                      ConfigCase{"noRegionUsesDefault", "", R"({"default": "a2", "unknown": "a3"})", "a3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, IsoCodeByPlatform) {
  device->region = "";
  EXPECT_EQ(AdsRemoteConfig::GetISOCode(), "unknown");
  device->kind = platform::PlatformKind::Android;
  // The region is still empty, so "BR" can only come from the locale, which is what Android uses.
  device->locale = platform::Locale{"pt", "BR"};
  EXPECT_EQ(AdsRemoteConfig::GetISOCode(), "BR");
  device->locale = platform::Locale{"pt", ""};
  EXPECT_EQ(AdsRemoteConfig::GetISOCode(), "unknown");
  device->kind = platform::PlatformKind::IOS;
  EXPECT_EQ(AdsRemoteConfig::GetISOCode(), "unknown");
}

TEST_F(AdsTest, ConfigEventsTellBuiltInFromRemoteDocuments) {
  // Set by hand because no Ads component runs its start-up here.
  AdsRemoteConfig::isRemoteConfigInitialized = true;
  AdsRemoteConfig::GetConfigStr(AdsRemoteConfig::local_banner_order_str, AdPlacement::Banner);
  AdsRemoteConfig::GetConfigStr(R"({"default": "a1"})", AdPlacement::Banner);
  EXPECT_EQ(analytics->Names("named"), (std::vector<std::string>{"local ad config", "remote ad config"}));
}

TEST_F(AdsTest, StartUpRegistersEveryDefaultAndFetchesOnce) {
  StartAds();
  Step(5);
  EXPECT_TRUE(AdsRemoteConfig::isRemoteConfigInitialized);
  EXPECT_EQ(remote->fetchCount, 1);
  // The count is exact, so registering another default means changing this number.
  EXPECT_EQ(remote->defaults().size(), 10u);
  EXPECT_EQ(remote->defaults().at("ad_retry"), AdsRemoteConfig::local_rewarded_video_order_str);
  EXPECT_EQ(analytics->Names("named").front(), "[qz]init ads");
}

TEST_F(AdsTest, UnavailableDependenciesKeepTheBuiltInDocuments) {
  // Both the status and the remote values must be in place before StartAds, whose first frames
  // check the dependencies and then fetch.
  remote->dependencyStatus = platform::DependencyStatus::UnavailableMissing;
  remote->remoteValues = {{"ad_banner", R"({"de": "a3"})"}};
  StartAds();
  Step(5);
  EXPECT_FALSE(AdsRemoteConfig::isRemoteConfigInitialized);
  // The fetched a3 must not show up; the built-in document gives Germany this order.
  EXPECT_EQ(AdsRemoteConfig::GetBannerOrder(), "a1,a2,f1,f2,u");
}

struct RulerCase {
  const char* name;
  const char* region;
  // Each key is "startLevel|interval" and its value lists the countries it serves.
  std::string document;
  int startLevel;
  int interval;
};

class RulerTest : public AdsTest, public ::testing::WithParamInterface<RulerCase> {};

TEST_P(RulerTest, ChoosesTheCountryRuler) {
  device->region = GetParam().region;
  remote->remoteValues = {{"ad_inter_country", GetParam().document}};
  StartAds();
  Step(5);
  // No case expects 0, so a call that left these untouched would fail.
  int start = 0, interval = 0;
  AdsRemoteConfig::GetInterstitialRuler(start, interval);
  EXPECT_EQ(start, GetParam().startLevel);
  EXPECT_EQ(interval, GetParam().interval);
}

// When two keys both list "default", the later one wins. One member that is not an array rejects
// the whole document, even with a usable "5|60" beside it, and a key without a bar does the same;
// both fall back to the built-in 3 and 15.
INSTANTIATE_TEST_SUITE_P(
    Examples, RulerTest,
    ::testing::Values(RulerCase{"usGetsItsOwn", "US", R"({"2|30": ["us"], "5|60": ["default"]})", 2, 30},
                      RulerCase{"deGetsDefault", "DE", R"({"2|30": ["us"], "5|60": ["default"]})", 5, 60},
                      RulerCase{"laterDefaultWins", "DE", R"({"2|30": ["default"], "4|20": ["default"]})", 4, 20},
                      RulerCase{"memberNotAnArray", "US", R"({"2|30": "us", "5|60": ["default"]})", 3, 15},
                      RulerCase{"noBar", "US", R"({"7": ["default"]})", 3, 15},
                      RulerCase{"builtIn", "US", AdsRemoteConfig::local_interstitial_ruler_str, 3, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AbGroupIsDrawnOnceThenKept) {
  // A stored 1 stands for group B, and Init must take it over without drawing.
  eng::Prefs().SetInt("ABTest", 1);
  ABTest stored;
  stored.Init("ABTest");
  EXPECT_TRUE(stored.B());

  // With the key gone, the second object has to draw a group itself.
  eng::Prefs().DeleteKey("ABTest");
  ABTest fresh;
  fresh.Init("ABTest");
  EXPECT_TRUE(eng::Prefs().HasKey("ABTest"));
  // The drawn group is not known in advance, so the stored number is compared with the object's
  // own. The fallback of -1 marks a missing entry.
  EXPECT_EQ(eng::Prefs().GetInt("ABTest", -1), fresh.Value());
}

}  // namespace
}  // namespace GGame::test
