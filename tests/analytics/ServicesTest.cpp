// Social and attribution start-up, notifications, time conversions, the rating command.
#include "analytics/Analysis.h"
#include "analytics/FBWrapper.h"
#include "analytics/MobileNotifications.h"
#include "analytics/RateEvent.h"
#include "analytics/TenjinScript.h"
#include "analytics/UTC.h"
#include "platform/FakeAttributionSdk.h"
#include "platform/FakeSocialSdk.h"
#include "tests/ads/AdsFixture.h"

namespace GGame::test {
namespace {

TEST_F(AdsTest, AttributionConnectsAndReportsTheFirstConnectOnce) {
  auto* attribution = Install<platform::FakeAttributionSdk>(platform::Platform());
  // Set before the component exists, since the script takes the key from the settings when it
  // connects.
  platform::Platform().settings.attributionApiKey = "KEY";
  StartAnalytics();
  Make("Tenjin")->AddComponent<TenjinScript>();
  Step(1);
  Make("Tenjin2")->AddComponent<TenjinScript>();
  Step(1);
  EXPECT_EQ(attribution->apiKey, "KEY");
  // The total for both components together; the second call made is the one that names the store.
  EXPECT_EQ(attribution->calls.size(), 6u);
  EXPECT_EQ(attribution->calls[1], "store:googleplay");
  const auto design = analytics->Names("design");
  // The second component connects again, yet this event stays at one, so the memory of a first
  // connect must outlive a single component.
  EXPECT_EQ(std::count(design.begin(), design.end(), "tenjin:connect_old"), 1);
  EXPECT_EQ(std::count(design.begin(), design.end(), "tenjin:connect"), 2);
}

TEST_F(AdsTest, SocialModuleActivatesOrSurvivesFailure) {
  auto* social = Install<platform::FakeSocialSdk>(platform::Platform());
  Make("Analysis")->AddComponent<Analysis>();
  // No frame has run yet: activation happens while the component is being added.
  EXPECT_EQ(social->activations, 1);
  EXPECT_TRUE(Analysis::IsAnalysisInited);

  // Puts the fake back to its uninitialised state so that Init has to initialise it, which is
  // where the throw is set up.
  social->initialized = false;
  social->throwOnInit = true;
  FBWrapper failing;
  EXPECT_NO_THROW(failing.Init());
}

TEST_F(AdsTest, NotificationMessagesFallBackToTheBuiltInFive) {
  auto* notifications = Make("Notify")->AddComponent<MobileNotifications>();
  notifications->Messages = {{"a", "b"}, {"c", "d"}};
  EXPECT_EQ(notifications->GetMessages().size(), 2u);
  notifications->Messages.clear();
  const auto& builtIn = notifications->GetMessages();
  ASSERT_EQ(builtIn.size(), 5u);
  EXPECT_EQ(builtIn[3].Text, "\U0001F4E6Don\u2019t let the goods fall out!");
  // Comparing addresses shows that the built-in list is one stored object, not rebuilt per call,
  // so references to it stay usable.
  EXPECT_EQ(&notifications->GetMessages(), &builtIn);
}

// Three outcomes are kept apart: no stored value gives the passed time, a readable one gives the
// parsed time, and unreadable text gives nullopt instead of quietly becoming "now".
TEST_F(AdsTest, LastLoginTimeIsReadWithNowAsDefault) {
  auto* notifications = Make("Notify")->AddComponent<MobileNotifications>();
  const DateTime now = DateTime::FromSeconds(1'700'000'000);
  EXPECT_EQ(notifications->Test(now), now);
  eng::Prefs().SetString("LastLoginTime", "2024-01-02 04:00:30");
  EXPECT_EQ(notifications->Test(now), DateTimeHelper::Parse("2024-01-02 04:00:30"));
  eng::Prefs().SetString("LastLoginTime", "yesterday");
  EXPECT_EQ(notifications->Test(now), std::nullopt);
}

class UtcTest : public ::testing::Test {
protected:
  // The offset hook is static, so a zone set by one test would otherwise leak into later ones.
  void TearDown() override { UTC::LocalOffsetSeconds = &UTC::ProcessLocalOffset; }
};

TEST_F(UtcTest, ConversionsUseSixtyFourBitSecondsInAnyZone) {
  UTC::LocalOffsetSeconds = [](int64_t) { return int64_t{7200}; };
  // Local time minus the offset: 10 - 7200 is -7190, so results before 1970 must stay negative.
  EXPECT_EQ(UTC::ConvertDateTimeInt(DateTime::FromSeconds(10)), 10 - 7200);
  const DateTime y2100 = *DateTimeHelper::Parse("2100-01-01 00:00:00");
  EXPECT_EQ(UTC::ConvertDateTimeInt(y2100), 4102444800LL - 7200);  // past 2038
  for (int64_t offset : {-36000, 0, 7200, 45000}) {
    UTC::LocalOffsetSeconds = [offset](int64_t) { return offset; };
    const int64_t at = UTC::ConvertDateTimeInt(*DateTimeHelper::Parse("2024-01-01 20:00:30"));
    // The way back adds the local offset plus a fixed eight hours. With offset 7200, 20:00:30 is
    // stored as 18:00:30 UTC and comes back 2 + 8 hours later, at 04:00:30 the next day. The
    // offset cancels out, so each zone gives the same text.
    EXPECT_EQ(DateTimeHelper::Format(UTC::ConvertIntDatetime(static_cast<double>(at))), "2024-01-02 04:00:30");
  }
}

TEST(DateTimeText, RoundTripsAndRejectsOtherText) {
  // This moment is -1 in epoch seconds, so -1 must not double as an error value.
  EXPECT_EQ(DateTimeHelper::Format(*DateTimeHelper::Parse("1969-12-31 23:59:59")), "1969-12-31 23:59:59");
  // The first has the right shape but names a day that does not exist; the third has a valid start
  // followed by more text.
  for (const char* bad : {"2024-02-30 00:00:00", "2024-01-01", "2024-01-01 00:00:00 extra", ""})
    EXPECT_FALSE(DateTimeHelper::Parse(bad)) << bad;
}

TEST_F(AdsTest, RateOpensTheStorePageWithAnEncodedId) {
  platform::Platform().settings.applicationId = "com.x&y=z";
  RateEvent().Run();
  ASSERT_EQ(device->urls.size(), 1u);
  // Left unencoded, the & would end the id at "com.x" and start a second query parameter.
  EXPECT_EQ(device->urls[0], "https://store.example.invalid/store/apps/details?id=com.x%26y%3Dz");
}

}  // namespace
}  // namespace GGame::test
