#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/Services.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/crowd/PlayerController.h"
#include "game/economy/HirePop.h"
#include "tests/game/ShippedIslandsFixture.h"
#include "ui/UIManager.h"

namespace GGame::test {
namespace {

// The shipped game as a new player starts it, with a device that notes its vibrations.
class IslandSceneTest : public ShippedIslandsTest {
protected:
  void SetUp() override {
    ShippedIslandsTest::SetUp();
    Boot();
  }
  void OnComposed() override {
    ShippedIslandsTest::OnComposed();
    auto fake = std::make_unique<platform::FakeDeviceBridge>();
    device = fake.get();
    platform::Platform().Install(std::move(fake));
  }

  /// A finger pressed at `from` and moved by `by` over a few frames, held for `seconds`, then lifted.
  void Drag(glm::vec2 from, glm::vec2 by, double seconds) {
    auto& input = engine->Module<eng::input::Input>();
    input.InjectPointer(eng::ui::PointerKind::Down, 0, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      input.InjectPointer(eng::ui::PointerKind::Move, 0, from + by * (static_cast<float>(i) / 4));
      Step();
    }
    RunSeconds(seconds);
    input.InjectPointer(eng::ui::PointerKind::Up, 0, from + by);
    Step();
  }
  platform::FakeDeviceBridge* device = nullptr;
};

TEST_F(IslandSceneTest, DragInTheLowerThirdWalksTheAvatarWhereThePointerGoes) {
  const glm::vec3 start = avatar->transform().position();
  Drag({540, 300}, {0, 200}, 1.0);  // screen up is world +z
  const glm::vec3 walked = avatar->transform().position() - start;
  EXPECT_GT(walked.z, 6.0f);
  EXPECT_NEAR(walked.x, 0.0f, 0.05f);
  EXPECT_EQ(avatar->MoveSpeed, 0);
  EXPECT_EQ(avatar->AnimState(), PlayerController::kIdleState);
  const glm::vec3 rest = avatar->transform().position();
  RunSeconds(0.5);
  EXPECT_EQ(avatar->transform().position(), rest);  // it stops when the finger lifts
}

// The island's assembly once built a second panel of its own with other button names.
TEST_F(IslandSceneTest, OneHiringPanelWithTheButtonsTestersAndTheBotPress) {
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->HirePop);
  EXPECT_EQ(ui->HirePop->gameObject().GetComponents<HirePop>().size(), 1u);
  ui->ShowHirePop();
  Step();
  for (const char* name : {"recruit", "guard", "close"}) {
    const eng::ui::Button* button = eng::ui::FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->transform().IsChildOf(ui->HirePop->transform())) << name;
  }
}

TEST_F(IslandSceneTest, DragBegunHighOnTheScreenLeavesTheAvatarStanding) {
  const glm::vec3 start = avatar->transform().position();
  Drag({540, 1200}, {0, 200}, 1.0);
  EXPECT_EQ(avatar->transform().position(), start);
}

TEST_F(IslandSceneTest, OuterWallStopsTheAvatar) {
  // Island 1's back wall stands at z = -30 (half a unit thick); the avatar starts at z = -8, radius 0.5.
  avatar->MoveSpeed = PlayerController::kSteerSpeed;
  avatar->playerMoveDir = {0, 0, -1};
  RunSeconds(5.0);  // 37 units of walking, far more than the 22 to the wall
  EXPECT_NEAR(avatar->transform().position().z, -29.0f, 0.05f);
}

TEST_F(IslandSceneTest, LevelSceneHasTheFollowingCamera) {
  GamePlay* game = GamePlay::Instance();
  ASSERT_TRUE(game->GameCamera);
  const glm::vec3 offset = game->GameCamera->position() - avatar->transform().position();
  Drag({540, 300}, {200, 0}, 0.5);
  EXPECT_NEAR(glm::distance(game->GameCamera->position() - avatar->transform().position(), offset), 0.0f, 1e-3f);
}

TEST_F(IslandSceneTest, FailureVibratesOnlyWhileVibrationIsOn) {
  for (const bool enabled : {false, true}) {
    Game::User().VibratorEnable.SetValue(enabled);
    device->vibrations.clear();
    GamePlay::Instance()->EnterGameState();
    GamePlay::Instance()->GameFail();
    EXPECT_EQ(device->vibrations.size(), enabled ? 1u : 0u) << "VibratorEnable " << enabled;
  }
}

TEST_F(IslandSceneTest, BotWalksToANamedTargetThroughTheJoystick) {
  auto* bot = eng::CreateGameObject("Bot")->AddComponent<AutoPlayer>();
  bot->route = {"HireSpot1", "NoSuchPlace"};
  RunSeconds(4.0);
  const eng::Transform* spot = bot->FindTarget("HireSpot1");
  ASSERT_NE(spot, nullptr);
  const glm::vec3 apart = spot->position() - avatar->transform().position();
  EXPECT_LE(glm::length(glm::vec2(apart.x, apart.z)), bot->arriveDistance + 0.2f);
  EXPECT_FALSE(bot->lastWalkArrived);  // the unknown target ends its walk at once
  EXPECT_EQ(avatar->MoveSpeed, 0);     // and the finger is lifted
}

}  // namespace
}  // namespace GGame::test
