#include "audio/ActFeedback.h"

#include <gtest/gtest.h>

#include "audio/VibratorAndroid.h"
#include "engine/EngineFixture.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/Services.h"

namespace GGame {
namespace {

// Pick-ups 0.6 s apart or closer climb a step each, up to the eighth; a longer pause or a clock that went back starts
// again at the first.
TEST(ActFeedback, CashClimbsOverAStreakAndStartsAgainAfterAPause) {
  const struct {
    double last;
    int lastStep;
    double now;
    int step;
  } cases[] = {{-1e9, 0, 0.0, 1}, {1.0, 1, 1.3, 2},  {1.0, 4, 1.55, 5},
               {1.0, 8, 1.2, 8},  {1.0, 5, 1.61, 1}, {5.0, 3, 2.0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(ActFeedback::NextStreakStep(c.last, c.lastStep, c.now), c.step) << c.last << " -> " << c.now;
  EXPECT_EQ(ActFeedback::ClipFor(Act::CashPickUp, 3), "Cash3");
  EXPECT_EQ(ActFeedback::ClipFor(Act::CashPickUp, 99), "Cash8");
  EXPECT_EQ(ActFeedback::ClipFor(Act::Hire), "Hire");
}

// Every act has a clip of its own, and the vibration follows the setting.
class ActFeedbackTest : public eng::test::EngineTest {
protected:
  platform::FakeDeviceBridge* device = nullptr;
  void SetUp() override {
    auto fake = std::make_unique<platform::FakeDeviceBridge>();
    fake->kind = platform::PlatformKind::Android;
    device = fake.get();
    platform::Platform().Install(std::move(fake));
    Make("Vibrator")->AddComponent<VibratorAndroid>();
  }
};

TEST_F(ActFeedbackTest, EachActHasItsOwnClipAndTheBigOnesVibrateWhenAllowed) {
  const Act acts[] = {Act::CashPickUp, Act::CoinPaid, Act::UnitPaid,      Act::Hire, Act::Elimination,
                      Act::BusArrival, Act::PortPart, Act::IslandCleared, Act::Sail, Act::Opened};
  std::set<std::string> clips;
  for (Act act : acts) clips.insert(ActFeedback::ClipFor(act));
  EXPECT_EQ(clips.size(), std::size(acts));

  Game::User().VibratorEnable.SetValue(false);
  ActFeedback::Play(Act::Hire);
  EXPECT_TRUE(device->vibrations.empty()) << "vibration off in the settings";
  Game::User().VibratorEnable.SetValue(true);
  ActFeedback::Play(Act::BusArrival);
  EXPECT_TRUE(device->vibrations.empty()) << "a bus does not vibrate";
  ActFeedback::Play(Act::Hire);
  EXPECT_EQ(device->vibrations.size(), 1u);
}

// The game only raises its acts; once connected (twice, as a second composition in one process does), each raised
// act plays once.
TEST_F(ActFeedbackTest, ConnectedItPlaysEachActTheGameRaisesOnce) {
  Game::User().VibratorEnable.SetValue(true);
  ActFeedback::Connect();
  ActFeedback::Connect();
  GameActs::Raise(Act::Opened);
  EXPECT_EQ(device->vibrations.size(), 1u);
}

}  // namespace
}  // namespace GGame
