/*
 * Steps two components in a test engine and reads back their public fields and transforms. The
 * shake tests put a CameraShake on a tilted camera and follow its amount, duration and angles as
 * time passes; the label test hangs an ALook under a MoneyTable's object and watches its local
 * height as a bundle arrives. In each test a step runs before the result is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/CameraShake.h"
#include "game/crowd/ALook.h"
#include "game/crowd/MoneyTable.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"

namespace GGame::test {
namespace {

class CameraShakeTest : public eng::test::EngineTest {
protected:
  void SetUp() override {
    eng::GameObject* camera = Make("Camera");
    camera->transform().setLocalEulerAngles({52.0f, 0.0f, 0.0f});
    shake = camera->AddComponent<CameraShake>();
    Step();
  }
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, SecondShakeAddsToWhatIsLeftAndRestartsTheFallOff) {
  shake->ShakeCamera(2.0f, 1.0f);
  RunSeconds(0.1);
  // What is left is read before the second call, because the sums below start from these values
  // and not from the first shake's 2 and 1.
  const float amountLeft = shake->shakeAmount;
  const float durationLeft = shake->shakeDuration;
  ASSERT_LT(durationLeft, 1.0f);
  shake->ShakeCamera(3.0f, 0.5f);
  EXPECT_FLOAT_EQ(shake->startAmount, amountLeft + 3.0f);
  EXPECT_FLOAT_EQ(shake->startDuration, durationLeft + 0.5f);
  EXPECT_TRUE(shake->isRunning);
}

TEST_F(CameraShakeTest, ShakeDiesOutAndKeepsThePitch) {
  shake->ShakeCamera(5.0f, 0.6f);
  RunSeconds(3.0);
  EXPECT_FALSE(shake->isRunning);
  EXPECT_LE(shake->shakeDuration, 0.01f);
  EXPECT_NEAR(shake->transform().localEulerAngles().x, 52.0f, 1e-3f);
  EXPECT_NEAR(shake->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

class ALookTest : public eng::test::EngineTest {
protected:
  StandInLinks links;

  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().Init();
  }
  void TearDown() override { eng::SetPrefs(nullptr); }
};

TEST_F(ALookTest, LabelFloatsJustAboveTheTopBundle) {
  eng::GameObject* tableObject = Make("Table");
  Wallet wallet{Game::User()};
  auto* table =
      tableObject->AddComponent<MoneyTable>(links, wallet, links.upgrades, links.models.tutorial, links.models.hiring);
  auto* label = Make("Label", &tableObject->transform())->AddComponent<ALook>();
  Step();
  EXPECT_NEAR(label->transform().localPosition().y, 0.02f, 1e-6f);  // an empty table
  // Parented to the table like the label, so both local heights are measured from the same origin.
  eng::GameObject* bundle = Make("Cash", &tableObject->transform());
  bundle->transform().setLocalPosition({0.0f, 0.012f, 0.0f});
  table->objs.push_back(bundle);
  Step();
  // The gap of 0.02 seen on the empty table now sits on the bundle: 0.012 + 0.02 = 0.032.
  EXPECT_NEAR(label->transform().localPosition().y, 0.032f, 1e-6f);
}

}  // namespace
}  // namespace GGame::test
