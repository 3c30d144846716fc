/*
 * Checks which vibration calls reach the device bridge, using a fake bridge that records each
 * pulse as text. Calls go through the static Vibrator functions or straight to the VibratorAndroid
 * component made in SetUp. Two things hold a pulse back: the player's switch and a cooldown, which
 * the tests let pass by stepping time. m_isVibratoring is true while a new pulse may start and
 * false during the cooldown.
 */
#include "audio/Vibrator.h"
#include "audio/VibratorAndroid.h"

#include "engine/EngineFixture.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/Services.h"

#include <gmock/gmock.h>

namespace GGame {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VibratorTest : public eng::test::EngineTest {
protected:
  platform::FakeDeviceBridge* device = nullptr;
  VibratorAndroid* vibrator = nullptr;

  void SetUp() override {
    auto fake = std::make_unique<platform::FakeDeviceBridge>();
    fake->kind = platform::PlatformKind::Android;
    // The raw pointer is taken before Install receives ownership, so the tests can still read the
    // recorded pulses.
    device = fake.get();
    platform::Platform().Install(std::move(fake));
    Game::User().VibratorEnable.SetValue(true);
    vibrator = Make("Vibrator")->AddComponent<VibratorAndroid>();
  }
};

TEST_F(VibratorTest, LightPulsesAreAtLeastTheDelayApart) {
  Vibrator::VibratorLight();
  // The light, medium and impact calls share one cooldown: 0.1 s after the first pulse the next is
  // dropped, and at 0.2 s one passes again.
  RunSeconds(0.1);
  Vibrator::VibratorMedium();
  EXPECT_THAT(device->vibrations, ElementsAre("15,30")) << "dropped while cooling down";
  RunSeconds(0.1);
  Vibrator::ImpactLight();
  EXPECT_THAT(device->vibrations, ElementsAre("15,30", "15,30"));
}

TEST_F(VibratorTest, DrawPulseSkipsTheReadinessCheck) {
  Vibrator::VibratorLight();
  // Sent in the same frame as the light pulse, yet neither this nor the direct call below is
  // dropped.
  Vibrator::VibratorDraw();
  vibrator->Vibrator(40, 120);
  EXPECT_THAT(device->vibrations, ElementsAre("15,30", "5,25", "40,120"));
}

TEST_F(VibratorTest, NothingVibratesWhileSwitchedOff) {
  Game::User().VibratorEnable.SetValue(false);
  Vibrator::VibratorLight();
  Vibrator::VibratorMedium();
  Vibrator::ImpactLight();
  Vibrator::VibratorDraw();
  Vibrator::Vibrate();
  EXPECT_THAT(device->vibrations, IsEmpty());
  // A call refused by the switch starts no cooldown, so the component is still ready.
  EXPECT_TRUE(vibrator->m_isVibratoring);
}

TEST_F(VibratorTest, DefaultVibrationPlaysWhenSwitchedOn) {
  Vibrator::Vibrate();
  EXPECT_THAT(device->vibrations, ElementsAre("0,400"));
}

TEST_F(VibratorTest, LightPulseReachesTheBridgeExceptOnIos) {
  struct Case {
    platform::PlatformKind kind;
    size_t calls;
  };
  for (auto [kind, calls] : {Case{platform::PlatformKind::Desktop, 1}, Case{platform::PlatformKind::IOS, 0}}) {
    device->kind = kind;
    device->vibrations.clear();
    vibrator->ShowLightShake();
    // The cooldown starts on both platforms, even on iOS where no pulse is sent.
    EXPECT_FALSE(vibrator->m_isVibratoring);
    RunSeconds(0.2);
    EXPECT_TRUE(vibrator->m_isVibratoring);
    EXPECT_EQ(device->vibrations.size(), calls);
  }
}

TEST_F(VibratorTest, SecondComponentDestroysItselfAndTheFirstSurvivesLoads) {
  eng::GameObject* second = Make("Vibrator2");
  second->AddComponent<VibratorAndroid>();
  // The Ref shows the object's removal, which takes effect during the step.
  eng::Ref<eng::GameObject> ref = second;
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(VibratorAndroid::Instance(), vibrator);
  // Living in the persistent scene is what keeps the first component across scene loads.
  EXPECT_EQ(vibrator->gameObject().scene().name(), eng::SceneManager::kPersistentSceneName);
}

TEST_F(VibratorTest, HeavyAndDefaultDoNothing) {
  Vibrator::VibratorHeavy();
  Vibrator::VibrateDefault();
  EXPECT_THAT(device->vibrations, IsEmpty());
}

}  // namespace
}  // namespace GGame
