/*
 * Tests the on-screen joystick and two helpers for clip animations. The joystick is built from
 * plain rectangles and fed screen positions in the order press, drag, release; its inputs,
 * transparency and the positions of base and knob are read back after each call without running
 * frames. The animation tests use a clip that records every time it is sampled at, which shows the
 * pose that was applied and not just the player's state.
 */
#include "framework/utils/UIJoystick.h"
#include "framework/utils/UnityEngineExtension.h"

#include "engine/EngineFixture.h"
#include "engine/anim/Animation.h"

namespace GGame {
namespace {

using eng::ui::RectTransform;

class JoystickTest : public eng::test::EngineTest {
protected:
  UIJoystick* stick = nullptr;

  // Anchors and pivot at the lower-left corner make the position and size plain canvas units, so
  // the expected numbers can be read off directly.
  RectTransform& Rect(const std::string& name, eng::GameObject* parent, glm::vec2 min, glm::vec2 size) {
    eng::GameObject* o = Make(name, &parent->transform());
    RectTransform& r = eng::ui::RectOf(*o);
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return r;
  }

  void SetUp() override {
    eng::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    RectTransform& container = Rect("Container", canvas, {0, 0}, {1080, 640});
    RectTransform& base = Rect("Background", &container.gameObject(), {0, 0}, {200, 200});
    RectTransform& knob = Rect("Knob", &container.gameObject(), {0, 0}, {80, 80});
    // Centred pivots make position() return the middle of the base and the knob, which is the
    // point the tests compare with the touch.
    base.pivot = knob.pivot = glm::vec2(0.5f);
    stick = canvas->AddComponent<UIJoystick>();
    stick->Container = &container;
    stick->joystickBackground = &base;
    stick->joystick = &knob;
    stick->CanvasGroup = container.gameObject().AddComponent<eng::ui::CanvasGroup>();
    // Called by hand once all the references are assigned.
    stick->Awake();
  }
  float Alpha() const { return stick->CanvasGroup->alpha; }
};

// The container is 640 high, so a press at y = 1500 misses it. The drag that follows must not
// start the stick either.
TEST_F(JoystickTest, PressOutsideTheContainerIsIgnored) {
  EXPECT_EQ(Alpha(), 0);
  stick->OnPress({500, 1500});
  EXPECT_FALSE(stick->IsPressed());
  EXPECT_EQ(Alpha(), 0);
  stick->OnDrag({520, 1500});
  EXPECT_EQ(stick->GetHorizontalInput(), 0);
}

// The offset (55, -66) is divided by the radius of 110, giving 0.5 and -0.6. Its length is about
// 86, within the radius, so the base does not move.
TEST_F(JoystickTest, DragWithinTheRadiusGivesProportionalValues) {
  stick->OnPress({500, 300});
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(stick->joystickBackground->position(), glm::vec2(500, 300));
  stick->OnDrag({555, 234});
  EXPECT_FLOAT_EQ(stick->GetHorizontalInput(), 0.5f);
  EXPECT_FLOAT_EQ(stick->GetVerticalInput(), -0.6f);
  EXPECT_EQ(stick->joystick->position(), glm::vec2(555, 234));
  EXPECT_EQ(stick->joystickBackground->position(), glm::vec2(500, 300)) << "within the radius the base stays";
}

TEST_F(JoystickTest, DragBeyondTheRadiusPullsTheBaseAlong) {
  stick->OnPress({500, 300});
  stick->OnDrag({800, 300});
  // The touch is 300 from the base, 190 more than the radius, so the base moves from 500 to 690
  // and the input stays at 1.
  EXPECT_EQ(stick->joystickBackground->position(), glm::vec2(690, 300));
  EXPECT_FLOAT_EQ(stick->GetHorizontalInput(), 1.0f);
  stick->OnDrag({690, 300});
  EXPECT_FLOAT_EQ(stick->GetHorizontalInput(), 0.0f) << "the pulled base is the new centre";
  stick->OnRelease();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(stick->IsPressed());
}

class LegacyAnimationTest : public eng::test::EngineTest {
protected:
  std::vector<float> sampled;
  eng::Animation* anim = nullptr;
  void SetUp() override {
    anim = Make("coin")->AddComponent<eng::Animation>();
    // With a length of 1 second, seconds and normalized time are the same number.
    anim->AddClip({.name = "Bump", .length = 1, .sample = [this](float t) { sampled.push_back(t); }});
  }
};

TEST_F(LegacyAnimationTest, MoveToNormalizedTimePosesAndStops) {
  UnityEngineExtension::MoveToNormalizedTime(*anim, "Bump", 0.4f);
  EXPECT_EQ(sampled.back(), 0.4f);
  EXPECT_FALSE(anim->isPlaying());
}

// Half a second in, the clip must be sampled at 0 during the call itself, since no frame runs
// before the checks.
TEST_F(LegacyAnimationTest, PlayFromStartRestartsAPlayingClip) {
  anim->Play("Bump");
  RunSeconds(0.5);
  UnityEngineExtension::PlayFromStart(*anim, "Bump");
  EXPECT_TRUE(anim->IsPlaying("Bump"));
  EXPECT_EQ(anim->normalizedTime(), 0);
  EXPECT_EQ(sampled.back(), 0);
}

}  // namespace
}  // namespace GGame
