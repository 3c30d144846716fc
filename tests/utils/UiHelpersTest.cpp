/*
 * Covers the UI side of the helpers: fading a CanvasGroup through a routine, setting anchored
 * positions and copying a button's opacity to the graphics below it. The fade tests start a
 * routine on a behaviour and drive it with Step, while the other tests check results straight
 * after the call.
 */
#include "framework/utils/CUtils.h"
#include "framework/utils/TransformExtension.h"
#include "framework/utils/UnityEngineExtension.h"

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GGame {
namespace {

class UiHelpersTest : public eng::test::EngineTest {};

// Adds nothing of its own; it gives the tests a concrete behaviour to run routines on.
class Fader : public eng::Behaviour {};

TEST_F(UiHelpersTest, FadeMovesByElapsedOverDurationAndLandsExactly) {
  eng::GameObject* panel = Make("panel");
  auto* group = panel->AddComponent<eng::ui::CanvasGroup>();
  group->alpha = 1;
  auto* fader = panel->AddComponent<Fader>();
  // With a duration of 1 s each 0.1 s frame moves alpha by 0.1, however far away the target is.
  // From 1 to 0.5 therefore takes five frames, half the duration.
  frameTime = 0.1f;
  fader->StartRoutine(CUtils::FadeOut(group, 0.5f, 1.0f));
  Step();
  EXPECT_NEAR(group->alpha, 0.9f, 1e-5) << "moved by 0.1 / 1 after one frame";
  Step(3);
  EXPECT_NEAR(group->alpha, 0.6f, 1e-5);
  Step();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "never past the target";
  // Further frames must leave the reached value alone.
  Step(10);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(UiHelpersTest, FadeEndsQuietlyWhenTheGroupIsDestroyed) {
  eng::GameObject* panel = Make("panel");
  auto* group = panel->AddComponent<eng::ui::CanvasGroup>();
  // The routine runs on a separate object, so it outlives the panel and has to notice by itself
  // that its group is gone.
  auto* fader = Make("owner")->AddComponent<Fader>();
  // The name lets the test ask later whether this routine is still running.
  fader->StartRoutine("fade", CUtils::FadeIn(group, 0, 1));
  eng::Destroy(*panel);
  Step(3);
  EXPECT_FALSE(fader->IsRoutineRunning("fade"));
}

TEST_F(UiHelpersTest, AnchoredPositionSetters) {
  auto* rect = Make("label")->AddComponent<eng::ui::RectTransform>();
  rect->anchoredPosition = {1, 2};
  TransformExtension::SetAnchoredPosX(*rect, 10);
  // The plain setters replace a component and the offset setters add to it: y goes from 2 to 7
  // here, with x left at 10.
  TransformExtension::SetAnchoredPosYOffset(*rect, 5);
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(10, 7));
  TransformExtension::SetAnchoredPosY(*rect, -1);
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(10, -1));
}

TEST_F(UiHelpersTest, InteractableColorCopiesTheButtonsImageAlphaBelowIt) {
  eng::GameObject* buttonObject = Make("button");
  // The button's own image is the source of the alpha, so it is set before the call. The image and
  // the text below the button take it over, while the object outside keeps its 1.
  buttonObject->AddComponent<eng::ui::Image>()->color.a = 0.4f;
  auto* button = buttonObject->AddComponent<eng::ui::Button>();
  auto* icon = Make("icon", &buttonObject->transform())->AddComponent<eng::ui::Image>();
  auto* label = Make("label", &buttonObject->transform())->AddComponent<eng::ui::Text>();
  auto* outside = Make("outside")->AddComponent<eng::ui::Image>();
  UnityEngineExtension::SetInteractableColor(*button);
  EXPECT_FLOAT_EQ(icon->color.a, 0.4f);
  EXPECT_FLOAT_EQ(label->color.a, 0.4f);
  EXPECT_FLOAT_EQ(outside->color.a, 1.0f);
  CUtils::SetOpacity(*icon, 0.2f);
  EXPECT_FLOAT_EQ(icon->color.a, 0.2f);
}

}  // namespace
}  // namespace GGame
