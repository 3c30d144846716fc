/*
 * Checks figure poses at two levels. The first tests call the pose functions directly with a state
 * name or a phase, where 0 to 1 is one play. The fixture tests then build Figure components in a
 * scene, submit them to a RenderList and measure the resulting shapes or the pose clock. A figure
 * runs its own clock from its state, unless an Animator sits on the same object, in which case the
 * animator supplies both pose and phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Figure.h"
#include "engine/render/FigurePose.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

// Matching is exact and case-sensitive: "sadwalk" is not "SadWalk" and falls back to Idle.
TEST(FigurePose, StateNamesMapToPosesAndUnknownStandsIdle) {
  const std::pair<std::string_view, PoseKind> table[] = {{"Idle", PoseKind::Idle},
                                                         {"Walking", PoseKind::Walk},
                                                         {"SadWalk", PoseKind::SadWalk},
                                                         {"Homeless_SadIdle", PoseKind::SadIdle},
                                                         {"Dressing", PoseKind::Dressing},
                                                         {"SittingFloor", PoseKind::Sitting},
                                                         {"Climb", PoseKind::Climb},
                                                         {"JumpV2", PoseKind::Jump},
                                                         {"Fall", PoseKind::Fall},
                                                         {"Dancing", PoseKind::Idle},
                                                         {"", PoseKind::Idle},
                                                         {"sadwalk", PoseKind::Idle}};
  for (auto [name, kind] : table) EXPECT_EQ(PoseKindOf(name), kind) << name;
  // FindPoseKind returns nothing for an unknown name, which lets a caller tell the Idle fallback
  // of PoseKindOf from a real Idle.
  EXPECT_FALSE(FindPoseKind("Dancing"));
}

TEST(FigurePose, WalksSwingLegsAgainstEachOtherAndArmsAgainstLegs) {
  for (PoseKind kind : {PoseKind::Walk, PoseKind::SadWalk}) {
    const FigurePose quarter = PoseAt(kind, 0.25f);
    EXPECT_GT(quarter.leftLeg, 10.0f);
    EXPECT_FLOAT_EQ(quarter.rightLeg, -quarter.leftLeg);
    EXPECT_LT(quarter.leftArm, 0.0f) << "the left arm swings back while the left leg is forward";
    // Phase 1.25 wraps to 0.25. The comparison has a tolerance because the wrapped phase may
    // differ by rounding.
    EXPECT_NEAR(PoseAt(kind, 1.25f).leftLeg, quarter.leftLeg, 1e-3f) << "walks loop every play";
  }
  EXPECT_GT(PoseAt(PoseKind::SadWalk, 0).headTilt, PoseAt(PoseKind::Walk, 0).headTilt) << "sad heads hang";
  EXPECT_LT(PoseAt(PoseKind::SadWalk, 0.25f).leftLeg, PoseAt(PoseKind::Walk, 0.25f).leftLeg);
}

TEST(FigurePose, JumpRisesAndLandsDressingTurnsSittingSinks) {
  EXPECT_FLOAT_EQ(PoseAt(PoseKind::Jump, 0).lift, 0);
  // The top of the jump is halfway through, 0.6 units up; both ends are at exactly zero.
  EXPECT_NEAR(PoseAt(PoseKind::Jump, 0.5f).lift, 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(PoseAt(PoseKind::Jump, 1.0f).lift, 0);
  EXPECT_FLOAT_EQ(PoseAt(PoseKind::Jump, 3.0f).lift, 0) << "a jump does not loop";
  EXPECT_LT(PoseAt(PoseKind::Dressing, 0.1f).spin, PoseAt(PoseKind::Dressing, 0.6f).spin);
  EXPECT_GT(PoseAt(PoseKind::Sitting, 0).sink, 0.3f);
  EXPECT_GT(PoseAt(PoseKind::Sitting, 0).leftLeg, 60.0f) << "legs forward on the floor";
  EXPECT_GT(PoseAt(PoseKind::Climb, 0).leftArm, 90.0f) << "climbers reach up";
}

class FigureTest : public test::EngineTest {
protected:
  Figure* MakeFigure(FigureLook look) {
    auto* f = Make("person")->AddComponent<Figure>();
    f->look = look;
    return f;
  }
  // Returns the lowest world-space y over the opaque shapes' bounding boxes. Each bit of the
  // corner index picks a side on one axis: corner 5 is binary 101, so x and z are +0.5 and y is
  // -0.5. A rotated round shape can have a box corner below its real surface, so callers compare
  // with a tolerance. An empty list returns 1e9, which fails those comparisons.
  static float LowestPoint(const RenderList& list) {
    float lowest = 1e9f;
    for (const auto& bucket : list.opaque)
      for (const MeshInstance& m : bucket)
        for (int corner = 0; corner < 8; ++corner) {  // corners of the unit cube around the shape
          const glm::vec4 p(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1);
          lowest = std::min(lowest, (m.model * p).y);
        }
    return lowest;
  }
  RenderList Submitted(const Figure& f) {
    RenderList list;
    f.Submit(list, {{0, 5, -10}, {1, 0, 0}, {0, 1, 0}, 0, nullptr});
    return list;
  }
};

TEST_F(FigureTest, EveryLookStandsOnTheGroundWhenIdle) {
  for (FigureLook look : {FigureLook::Avatar, FigureLook::Newcomer, FigureLook::Contestant, FigureLook::Recruiter,
                          FigureLook::Guard, FigureLook::Vip, FigureLook::Doll}) {
    Figure* f = MakeFigure(look);
    f->transform().setPosition({3, 2, 1});
    const RenderList list = Submitted(*f);
    // The figure was placed at y = 2, so its feet belong there and not at zero.
    EXPECT_NEAR(LowestPoint(list), 2.0f, 0.08f) << "look " << static_cast<int>(look);
    EXPECT_EQ(list.shadows.vertices.size(), 6u);
  }
}

TEST_F(FigureTest, SittingLowersTheBodyAndScaleGrowsTheDoll) {
  Figure* f = MakeFigure(FigureLook::Contestant);
  f->Play(states::kSitting);
  // Sitting both sinks the body and swings the legs forward; the two must balance so that nothing
  // floats or goes far through the floor.
  EXPECT_NEAR(LowestPoint(Submitted(*f)), 0.0f, 0.15f) << "a seated figure still rests on the floor";
  Figure* doll = MakeFigure(FigureLook::Doll);
  doll->transform().setLocalScale(glm::vec3(3.0f));
  float top = -1e9f;
  // The range refers to a member of the returned list, which keeps that whole temporary alive for
  // the loop.
  for (const auto& bucket : Submitted(*doll).opaque)
    for (const MeshInstance& m : bucket) top = std::max(top, m.model[3].y);
  // The fourth matrix column holds a shape's position, so this measures the highest shape centre,
  // not its upper edge. At scale 3, a height of 4.5 corresponds to 1.5 on an unscaled doll.
  EXPECT_GT(top, 4.5f);
}

TEST_F(FigureTest, OwnClockRunsTheStateAndRestartsOnChange) {
  Figure* f = MakeFigure(FigureLook::Newcomer);
  f->Play(states::kSadWalk);
  RunSeconds(0.5);
  // Elapsed time is divided by the length of the pose's loop, giving a phase instead of seconds.
  EXPECT_NEAR(f->normalizedTime(), 0.5f / PoseLoopSeconds(PoseKind::SadWalk), 0.05f);
  f->state = std::string(states::kDressing);  // set directly, as a prefab might
  // The change of state is noticed during a step, so one must run before the clock is read.
  Step();
  EXPECT_LT(f->normalizedTime(), 0.05f);
  // Moves the clock off zero, so that the held value differs from a fresh start and the last check
  // can tell resuming from restarting.
  RunSeconds(0.2);
  f->SetFrozen(true);
  const float held = f->normalizedTime();
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(f->normalizedTime(), held);
  f->SetFrozen(false);
  RunSeconds(0.1);
  EXPECT_NEAR(f->normalizedTime(), held + 0.1f / PoseLoopSeconds(PoseKind::Dressing), 0.02f)
      << "runs on from the held pose";
}

TEST_F(FigureTest, AnimatorDrivesThePoseByClipThenState) {
  Figure* f = MakeFigure(FigureLook::Contestant);
  auto* animator = f->gameObject().AddComponent<Animator>();
  // The two states cover both ways of choosing a pose: the first has a clip name that differs from
  // its state name, and the clip wins; the second has an empty clip, so its state name is used.
  ASSERT_TRUE(animator->SetController(std::make_shared<const AnimatorController>(
      AnimatorController{.name = "person",
                         .states = {{.name = "Idle", .clip = "Homeless_SadIdle", .length = 1, .loop = true},
                                    {.name = "JumpV2", .clip = "", .length = 1, .loop = false}}})));
  f->state = std::string(states::kWalking);  // ignored while an animator is present
  // The expected pose is computed at the animator's own phase, which shows that the figure takes
  // its timing from there too.
  EXPECT_FLOAT_EQ(f->CurrentPose().headTilt, PoseAt(PoseKind::SadIdle, animator->posePhase()).headTilt);
  animator->Play("JumpV2");
  RunSeconds(0.5);
  // Half a second into a state of length 1 is phase 0.5, the top of the jump.
  EXPECT_NEAR(f->CurrentPose().lift, 0.6f, 0.05f);
}

}  // namespace
}  // namespace eng::render
