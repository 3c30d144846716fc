#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/JoyStick.h"
#include "game/core/PlayerController.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"

namespace GGame::test {
namespace {

// The screen is 1080 x 1920 reference units, so the lower third ends at y = 640.
class JoyStickTest : public eng::test::EngineTest {
protected:
  void SetUp() override {
    avatar = CreateAvatar(nullptr, stand.ForAvatar());
    eng::GameObject* base = Make("Base");
    eng::GameObject* knob = Make("Knob", &base->transform());
    eng::ui::RectOf(*base).anchoredPosition = {540, 300};
    eng::GameObject* stickObject = Make("Stick");
    // Inactive while it is wired up, so the stick does not wake before its base, knob and radius
    // are set.
    stickObject->SetActive(false);
    stick = stickObject->AddComponent<JoyStick>(stand);
    stick->rect = &eng::ui::RectOf(*base);
    stick->touch = &eng::ui::RectOf(*knob);
    stick->moveRadius = 100;
    stickObject->SetActive(true);
    Step();
  }
  static eng::ui::PointerEventData At(glm::vec2 p) {
    eng::ui::PointerEventData e;
    e.position = p;
    return e;
  }
  StandInLinks stand;
  PlayerController* avatar = nullptr;
  JoyStick* stick = nullptr;
};

TEST_F(JoyStickTest, DragBegunAboveTheLowerThirdNeitherMovesNorStops) {
  avatar->MoveSpeed = 123;  // whatever was walking before
  // One unit above the limit. The next test begins at exactly 640, which still counts as inside.
  stick->OnBeginDrag(At({540, 641}));
  stick->OnDrag(At({700, 900}));
  stick->OnEndDrag(At({700, 900}));
  EXPECT_FALSE(stick->ITouch);
  EXPECT_EQ(avatar->playerMoveDir, glm::vec3(0.0f));
  EXPECT_EQ(avatar->MoveSpeed, 123);
}

TEST_F(JoyStickTest, DragInTheLowerThirdWalksAtFullSpeedAndKeepsTheHeading) {
  stick->OnBeginDrag(At({200, 640}));
  EXPECT_TRUE(stick->ITouch);
  EXPECT_EQ(stick->rect->position(), glm::vec2(200, 640));  // base under the pointer
  stick->OnDrag(At({203, 644}));                            // a tiny move turns the avatar but stays in the dead zone
  EXPECT_EQ(avatar->MoveSpeed, PlayerController::kSteerSpeed);
  EXPECT_EQ(avatar->steerShare, 0.0f);
  EXPECT_EQ(avatar->playerMoveDir, glm::vec3(3, 0, 4));
  EXPECT_EQ(avatar->AnimState(), PlayerController::kWalkingState);
  stick->OnEndDrag(At({203, 644}));
  EXPECT_EQ(avatar->MoveSpeed, 0);
  EXPECT_EQ(avatar->steerShare, 1.0f);
  EXPECT_EQ(avatar->playerMoveDir, glm::vec3(3, 0, 4));
  EXPECT_EQ(stick->rect->position(), stick->initalPos1);
  EXPECT_EQ(stick->touch->position(), stick->initalPos2);
}

TEST_F(JoyStickTest, KnobStaysInsideItsRadiusWhileTheDirectionFollowsThePointer) {
  stick->OnBeginDrag(At({400, 300}));
  // The offset is 1000 long, ten times the radius, so the knob stops 100 from the base while the
  // direction keeps the full (600, 800).
  stick->OnDrag(At({400 + 600, 300 + 800}));
  EXPECT_NEAR(glm::distance(stick->touch->position(), stick->initalPos), 100.0f, 1e-3f);
  EXPECT_EQ(avatar->playerMoveDir, glm::vec3(600, 0, 800));
  // (30, 40) from the base is 50 long, within the radius of 100.
  stick->OnDrag(At({430, 340}));  // inside the circle the knob sits under the pointer
  EXPECT_EQ(stick->touch->position(), glm::vec2(430, 340));
}

// Radius 100, dead zone 15 %: nothing below 15 units, linear to exactly 1 at the rim, and 1 beyond it.
TEST_F(JoyStickTest, SpeedFollowsTheDeflectionPastTheDeadZone) {
  const struct {
    float distance, share;
  } cases[] = {{0, 0}, {15, 0}, {57.5f, 0.5f}, {100, 1}, {150, 1}, {1000, 1}};
  for (const auto& c : cases) EXPECT_NEAR(stick->SpeedShare(c.distance), c.share, 1e-6f) << c.distance;
  EXPECT_EQ(stick->SpeedShare(100), 1.0f);  // exact, so a full push walks at today's speed bit for bit
}

// Half a push walks half as far as a full push in the same game time.
TEST_F(JoyStickTest, HalfAPushWalksAtHalfSpeed) {
  const auto walked = [&](float push) {
    const glm::vec3 from = avatar->transform().position();
    stick->OnBeginDrag(At({400, 300}));
    stick->OnDrag(At({400 + push, 300}));
    RunSeconds(1.0);
    stick->OnEndDrag(At({400 + push, 300}));
    return glm::distance(avatar->transform().position(), from);
  };
  const float full = walked(150);
  const float half = walked(57.5f);
  EXPECT_GT(full, 5.0f);
  EXPECT_NEAR(half / full, 0.5f, 0.05f);
}

}  // namespace
}  // namespace GGame::test
