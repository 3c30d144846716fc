/*
 * Checks tween timing, callbacks and lifetime by running the engine at 1/60 s per frame and
 * reading the animated value afterwards. Tweens are created through the Tweens functions and
 * advance as the engine is stepped, whereas Kill acts at once. Callbacks capture locals by
 * reference, so those locals must stay alive while the engine runs.
 */
#include "EngineFixture.h"
#include "engine/core/TweenManager.h"

using namespace eng;
using eng::test::EngineTest;
using Tweening = EngineTest;

TEST_F(Tweening, MoveReachesTargetAndCompletesOnce) {
  GameObject* go = Make("go");
  int completes = 0;
  Tweens::Move(go->transform(), {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  RunSeconds(0.25);
  // 15 frames are half of the 0.5 s, so x is half of 3. One frame moves x by 0.1, so being a whole
  // frame off would fail the 0.06 tolerance.
  EXPECT_NEAR(go->transform().position().x, 1.5f, 0.06f);
  // Runs well past the end, to catch an overshoot or a second completion.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(go->transform().position().x, 3.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweening, DelayTakesTheStartValueWhenTheTweenStarts) {
  GameObject* go = Make("go");
  Tweens::LocalMove(go->transform(), {0, 0, 10}, 0.5f).SetDelay(0.5f);
  go->transform().setLocalPosition({0, 0, 5});  // moved before the tween starts
  RunSeconds(0.5);
  // The delay has just run out. A start value taken at creation would pull z back towards 0
  // instead of leaving it near 5.
  EXPECT_NEAR(go->transform().localPosition().z, 5.0f, 0.2f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(go->transform().localPosition().z, 10.0f);
}

TEST_F(Tweening, TweenOfDestroyedTargetDiesSilently) {
  GameObject* go = Make("go");
  bool completed = false;
  Tweens::Scale(go->transform(), {2, 2, 2}, 1.0f).OnComplete([&] { completed = true; });
  Step();
  Destroy(*go);
  RunSeconds(2.0);
  EXPECT_FALSE(completed);
  // The tween must also be removed, not just kept quiet.
  EXPECT_EQ(engine.tweens.ActiveCount(), 0u);
}

TEST_F(Tweening, KillWithCompleteJumpsToEnd) {
  GameObject* go = Make("go");
  bool completed = false;
  Tween t = Tweens::Move(go->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  Step();
  // No Step follows: the end value and the completion callback are both delivered inside Kill.
  t.Kill(true);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(go->transform().position().x, 4.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, PauseHoldsProgress) {
  float value = 0;
  Tween t = Tweens::Float(nullptr, 0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
  RunSeconds(0.5);
  t.Pause();
  float held = value;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(value, held);
  t.TogglePause();
  // Half a second was left, so 0.6 s is enough to finish. Had pausing lost the progress, the value
  // would reach only about 0.6.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(Tweening, SequenceRunsStepsInOrder) {
  GameObject* go = Make("go");
  std::vector<std::string> log;
  Tween seq = Tweens::Sequence();
  seq.Append(Tweens::Move(go->transform(), {1, 0, 0}, 0.2f).OnComplete([&] { log.push_back("move"); }))
      .AppendInterval(0.2f)
      .AppendCallback([&] { log.push_back("call"); })
      .Append(Tweens::Scale(go->transform(), {2, 2, 2}, 0.2f))
      .OnComplete([&] { log.push_back("done"); });
  // The move ends at 0.2 s and the callback is due at 0.4 s, so 0.3 s falls inside the interval.
  // The scale then runs from 0.4 s to 0.6 s.
  RunSeconds(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"move"}));
  RunSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"move", "call", "done"}));
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);
}

TEST_F(Tweening, RestartFromCompletionKeepsSchedule) {
  int restarts = 0;
  std::function<void()> again;
  again = [&] {
    ++restarts;
    Tweens::Float(nullptr, 0, 1, 0.25f, [](float) {}).OnComplete(again);
  };
  Tweens::Float(nullptr, 0, 1, 0.25f, [](float) {}).OnComplete(again);
  RunSeconds(100.0);
  // 100 s hold 400 runs of 0.25 s, or 15 frames. Losing one frame at each restart would make it 16
  // and give about 375.
  EXPECT_NEAR(restarts, 399, 1);
}

TEST_F(Tweening, EaseCurvesHitTheirEnds) {
  // Relies on the eases being numbered from 0 without gaps; one added after InOutBounce would not
  // be covered.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  EXPECT_LT(Evaluate(Ease::InExpo, 0.5f), 0.05f);
}

// Tweens started from callbacks (a completion chain that grows, a setter run by Kill(complete)) run on their own
// schedule and do not disturb the record that started them.
TEST_F(Tweening, TweensStartedFromCallbacksRunAfterTheirStarter) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 50; ++i) objects.push_back(Make("go"));
  int completes = 0;
  for (GameObject* go : objects)
    Tweens::LocalMove(go->transform(), {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&, go] {
      ++completes;
      for (int k = 0; k < 4; ++k)
        Tweens::LocalMove(go->transform(), {2, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    });
  RunSeconds(0.5);
  // 50 first tweens plus 4 follow-ups from each: 50 + 200.
  EXPECT_EQ(completes, 250);
  EXPECT_FLOAT_EQ(objects.back()->transform().localPosition().x, 2.0f);

  float started = 0;
  Tween inner;
  Tween outer = Tweens::Float(nullptr, 0, 1, 1.0f, [&](float v) {
    // The outer tween is never stepped before Kill, so the value 1 comes from Kill's jump to the
    // end. The check on inner keeps a repeated call from starting a second one.
    if (v == 1.0f && !inner) inner = Tweens::Float(nullptr, 5, 6, 0.1f, [&](float w) { started = w; });
  });
  bool outerDone = false;
  outer.OnComplete([&] { outerDone = true; });
  outer.Kill(true);
  EXPECT_TRUE(outerDone);
  // Killing the outer tween must not take along the one its setter has just started.
  EXPECT_TRUE(inner.IsActive());
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(started, 6.0f);
  EXPECT_EQ(engine.tweens.ActiveCount(), 0u);
}
