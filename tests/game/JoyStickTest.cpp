/*
 * Drives the on-screen joystick by calling its drag handlers directly with made-up pointer
 * positions, then reads the knob, the base and the avatar it steers. A drag counts only if it
 * begins in the lower third; after that the pointer's offset from the starting point sets the
 * walking direction, and lifting the finger stops the avatar but keeps its heading.
 */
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
  stick->OnDrag(At({203, 644}));                            // a tiny move already walks at full speed
  EXPECT_EQ(avatar->MoveSpeed, PlayerController::kSteerSpeed);
  // The raw offset, (203 - 200, 644 - 640), with screen y turned into world z. It is not
  // normalised, and its length does not affect the speed.
  EXPECT_EQ(avatar->playerMoveDir, glm::vec3(3, 0, 4));
  EXPECT_EQ(avatar->AnimState(), PlayerController::kWalkingState);
  stick->OnEndDrag(At({203, 644}));
  EXPECT_EQ(avatar->MoveSpeed, 0);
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

}  // namespace
}  // namespace GGame::test
