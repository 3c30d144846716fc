/*
 * Steps an Animator through small controllers frame by frame and checks its state, its normalised
 * time and the events it sends. Most tests share the controller from PersonController, put on a
 * fresh object by MakeAnimator; EventLog sits on the same object and records each event with the
 * game time. Tests that depend on exact timing set the fixture's frameTime before stepping. The
 * last test feeds JSON documents to the parser and checks what is refused and why.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::test::EngineTest;

namespace {

// Idle and Walking follow the "walk" bool. The empty "from" lets "jump" interrupt whichever state
// is playing, and JumpV2 returns to Idle at exit time 1, its end. Dressing lists its later event
// first, so the order the tests see must come from the event times and not from the list.
std::shared_ptr<const AnimatorController> PersonController() {
  return std::make_shared<const AnimatorController>(AnimatorController{
      .name = "person",
      .states = {{.name = "Idle", .clip = "Homeless_SadIdle", .length = 1, .loop = true},
                 {.name = "Walking", .clip = "SadWalk", .length = 0.8f, .loop = true},
                 {.name = "JumpV2", .clip = "JumpV2", .length = 0.5f},
                 {.name = "Dressing",
                  .clip = "Dressing",
                  .length = 2,
                  .events = {{.time = 1, .handler = "DressOver"}, {.time = 0, .handler = "DressCloth"}}},
                 {.name = "Clap", .length = 1, .loop = true, .events = {{.time = 0.5f, .handler = "Clap"}}}},
      .parameters = {{.name = "walk", .kind = ParameterKind::Bool}, {.name = "jump", .kind = ParameterKind::Trigger}},
      .transitions = {{.from = "", .to = "JumpV2", .conditions = {{.parameter = "jump"}}},
                      {.from = "Idle", .to = "Walking", .conditions = {{.parameter = "walk", .value = true}}},
                      {.from = "Walking", .to = "Idle", .conditions = {{.parameter = "walk", .value = false}}},
                      {.from = "JumpV2", .to = "Idle", .exitTime = 1.0f}},
  });
}

// Has to be a component on the animator's own object, where the tests add it, to receive the
// events.
struct EventLog : Behaviour, AnimationEventReceiver {
  std::vector<std::pair<std::string, float>> calls;  // handler, game time
  bool HandleAnimationEvent(std::string_view handler) override {
    calls.emplace_back(std::string(handler), Time::time());
    return true;
  }
  int Count(const std::string& handler) const {
    int n = 0;
    for (auto& c : calls) n += c.first == handler;
    return n;
  }
};

class AnimatorTest : public EngineTest {
protected:
  Animator* MakeAnimator() {
    GameObject* go = Make("person");
    auto* animator = go->AddComponent<Animator>();
    EXPECT_TRUE(animator->SetController(PersonController()));
    return animator;
  }
};

}  // namespace

TEST_F(AnimatorTest, BoolTriggerAndExitTimeTransitions) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(a->GetCurrentClipName(), "Homeless_SadIdle");

  a->SetBool("walk", true);
  Step();
  EXPECT_EQ(a->currentStateName(), "Walking");
  EXPECT_EQ(a->GetCurrentClipName(), "SadWalk");
  EXPECT_TRUE(a->GetBool("walk"));

  a->SetTrigger("jump");  // from any state
  Step();
  EXPECT_EQ(a->currentStateName(), "JumpV2");
  // Cleared during the jump, so that Idle, once reached, does not lead straight on to Walking.
  a->SetBool("walk", false);
  // 0.4 s is short of the 0.5 s jump; the 0.2 s after it goes past the end.
  RunSeconds(0.4);
  EXPECT_EQ(a->currentStateName(), "JumpV2");  // waits for its end
  RunSeconds(0.2);
  EXPECT_EQ(a->currentStateName(), "Idle");  // the trigger was used up: no second jump
  RunSeconds(1.0);
  EXPECT_EQ(a->currentStateName(), "Idle");

  a->SetTrigger("jump");
  // Both calls come before the next step, so the animator never gets to act on the trigger.
  a->ResetTrigger("jump");
  Step();
  EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeHandsTheRestOfTheFrameToTheNextState) {
  Animator* a = MakeAnimator();
  a->Play("JumpV2");
  frameTime = 0.3f;
  Step(2);  // 0.6 s: the jump (0.5 s) ends 0.1 s into the second frame
  EXPECT_EQ(a->currentStateName(), "Idle");
  // The 0.1 s left over is spent in Idle, whose length is 1 s, hence 0.1. An animator that dropped
  // the remainder would show 0 here.
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedOrAnotherState) {
  Animator* a = MakeAnimator();
  a->SetBool("walk", true);  // else the controller walks straight back to Idle
  a->Play("Walking");
  RunSeconds(0.4);
  const float t = a->normalizedTime();
  // 0.4 s of a 0.8 s state is half of it.
  ASSERT_NEAR(t, 0.5f, 1e-3f);
  a->Play("Walking");  // already playing: carries on
  EXPECT_FLOAT_EQ(a->normalizedTime(), t);
  a->Play("Walking", 0);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
  a->Play("Walking", 1);  // straight to the end
  // Walking loops, so the end of one play is the same pose as the start of the next: normalised
  // time 1 wraps to phase 0.
  EXPECT_FLOAT_EQ(a->posePhase(), 0);
  a->Play("NoSuchState");  // logged, ignored
  EXPECT_EQ(a->currentStateName(), "Walking");
}

// The bool is set first so that time is measured in Walking; the pose must hold for the whole
// disabled second and then move on from where it stopped, without catching up being required.
TEST_F(AnimatorTest, DisabledAnimatorFreezesItsPose) {
  Animator* a = MakeAnimator();
  a->SetBool("walk", true);
  RunSeconds(0.2);
  a->setEnabled(false);
  const float t = a->normalizedTime();
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(a->normalizedTime(), t);
  a->setEnabled(true);
  Step();
  EXPECT_GT(a->normalizedTime(), t);
}

// The comparison is exact, so the animator must group its float operations as the loop below does;
// another grouping could differ in the last bit. Each frame adds (1/60 * 2) * (1.5 / 0.8), about
// 0.0625, so 37 frames reach about 2.31: the normalised time of a looping state keeps counting
// past 1 instead of wrapping.
TEST_F(AnimatorTest, StateWithNoWayOutOrEventsMovesTimeByTheSameSums) {
  auto looks = std::make_shared<const AnimatorController>(AnimatorController{
      .name = "looks",
      .states = {{.name = "Sway", .length = 0.8f, .loop = true, .speed = 1.5f}, {.name = "Still", .length = 1, .speed = 0}},
  });
  Animator* a = Make("looker")->AddComponent<Animator>();
  ASSERT_TRUE(a->SetController(looks));
  a->speed = 2;
  frameTime = 1.0f / 60;
  float expected = 0;
  for (int frame = 0; frame < 37; ++frame) {
    Step();
    expected = expected + (frameTime * a->speed) * (1.5f / 0.8f);
  }
  EXPECT_EQ(a->normalizedTime(), expected);
  a->setEnabled(false);
  Step(3);
  EXPECT_EQ(a->normalizedTime(), expected) << "a disabled animator holds its time";
  a->setEnabled(true);
  // Speed 0 in the state wins over the animator's own speed of 2, since the two are multiplied.
  a->Play("Still");
  Step(3);
  EXPECT_EQ(a->normalizedTime(), 0) << "a state of speed 0 holds its time";
}

// Events fire once per play at their normalised time, whether frames are short or jump over them.
class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimatorEvents, FireOncePerLoop) {
  frameTime = GetParam();
  Animator* a = MakeAnimator();
  auto* log = a->gameObject().AddComponent<EventLog>();
  a->Play("Clap");
  RunSeconds(3.0);  // three plays of one second, the event at half of each
  ASSERT_EQ(log->Count("Clap"), 3);
  // An event is seen in the frame that passes it, up to one frame late: with 0.3 s frames the one
  // due at 0.5 s arrives at 0.6 s. The tolerance is therefore the frame time plus a little for
  // rounding.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(log->calls[i].second, 0.5 + i, GetParam() + 1e-3);
}

TEST_P(AnimatorEvents, NonLoopingStateFiresStartAndEndOnce) {
  frameTime = GetParam();
  Animator* a = MakeAnimator();
  auto* log = a->gameObject().AddComponent<EventLog>();
  a->Play("Dressing");
  // Well past the 2 s length, so an event repeated after the end would be counted. The event at
  // time 0 must fire too, although no frame starts before it.
  RunSeconds(5.0);
  ASSERT_EQ(log->calls.size(), 2u);
  EXPECT_EQ(log->calls[0].first, "DressCloth");
  EXPECT_EQ(log->calls[1].first, "DressOver");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, AnimatorEvents, ::testing::Values(1.0f / 60, 0.3f));

// DressCloth is due at time 0, so the handler switches to Idle while the animator is still working
// through the 0.3 s frame. The rest of that frame is dropped and Idle stays at 0, unlike an exit
// time transition, which passes the remainder on.
TEST_F(AnimatorTest, EventHandlerThatChangesStateStopsTheRestOfTheFrame) {
  struct Jumper : Behaviour, AnimationEventReceiver {
    bool HandleAnimationEvent(std::string_view handler) override {
      if (handler != "DressCloth") return false;
      gameObject().GetComponent<Animator>()->Play("Idle");
      return true;
    }
  };
  Animator* a = MakeAnimator();
  a->gameObject().AddComponent<Jumper>();
  a->Play("Dressing");
  frameTime = 0.3f;
  Step();
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
}

TEST_F(AnimatorTest, ControllersAreCheckedBeforeUse) {
  struct Case {
    const char* document;
    const char* error;  // part of the message
  };
  // Each document breaks one rule, and the message must point at the culprit: by name where there
  // is one ('B', 'x'), by list position where the name is missing (states[0]). An event time of 2
  // is refused because event times are fractions of the state's length.
  const Case cases[] = {
      {R"({"states": []})", "no states"},
      {R"({"states": [{"name": "A", "length": 0}]})", "length"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "'B'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "neither a condition"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": [{"parameter": "x"}]}]})", "'x'"},
      {R"({"states": [{"name": "A", "events": [{"time": 2, "handler": "h"}]}]})", "outside"},
      {R"({"states": [{"length": 1}]})", "states[0]"},
      {R"({"parameters": [{"name": "p", "kind": "float"}], "states": [{"name": "A"}]})", "parameters[0]"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAnimatorController(nlohmann::json::parse(c.document), error)) << c.document;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.document << " gave: " << error;
  }
  std::string error;
  // "default" picks Off although On is listed first. The parameter starts out true, so the first
  // step takes the transition without a SetBool.
  auto parsed = ParseAnimatorController(nlohmann::json::parse(R"({"name": "switch", "default": "Off",
        "states": [{"name": "On", "length": 0.3}, {"name": "Off", "length": 0.3}],
        "parameters": [{"name": "on", "kind": "bool", "default": true}],
        "transitions": [{"from": "Off", "to": "On", "when": [{"parameter": "on"}]}]})"),
                                        error);
  ASSERT_TRUE(parsed) << error;
  Animator* a = Make("switch")->AddComponent<Animator>();
  ASSERT_TRUE(a->SetController(std::make_shared<const AnimatorController>(*parsed)));
  EXPECT_EQ(a->currentStateName(), "Off");
  Step();
  EXPECT_EQ(a->currentStateName(), "On");

  // It has no states, the same fault as the first document, but here SetController has to catch it
  // because no parser ran.
  auto broken = std::make_shared<AnimatorController>();
  EXPECT_FALSE(a->SetController(broken));
  EXPECT_EQ(a->currentStateName(), "On");  // the refused controller changes nothing
}
