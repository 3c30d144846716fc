/*
 * Checks routines, which are coroutines owned by a behaviour, together with named delayed calls
 * and their order against tweens. Starting a routine runs it up to its first wait at once; after
 * that the engine resumes it while frames are stepped. The tests see progress through logs, flags
 * and time stamps that the routine bodies fill in. A routine ends by finishing, by being stopped,
 * or when its object is deactivated or destroyed.
 */
#include "EngineFixture.h"
#include "engine/core/TweenManager.h"

using namespace eng;
using eng::test::EngineTest;

namespace {

struct Ticker : Behaviour {
  std::vector<double> stamps;
  // Never returns by itself, so the tests that start it show what else ends a routine.
  Routine Tick(double interval) {
    while (true) {
      co_await Wait(interval);
      stamps.push_back(Time::timeAsDouble());
    }
  }
};

Routine Steps(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await NextFrame();
  log.push_back("frame");
  co_await EndOfFrame();
  log.push_back("end");
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child-begin");
  co_await Wait(0.1);
  log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent-begin");
  co_await Child(log);
  log.push_back("parent-end");
}

}  // namespace

using Routines = EngineTest;

TEST_F(Routines, RunsToFirstWaitAtOnceThenResumesOnLaterFrames) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  std::vector<std::string> log;
  t->StartRoutine(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  Step();
  // One step is enough for both waits, since the end of the frame follows in the same frame that
  // NextFrame resumed in.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "end"}));
}

// Awaiting the child starts it in the same call, so both "begin" entries are there before any
// frame. The parent goes on only after the child's wait of 0.1 seconds, and neither may stay
// registered afterwards.
TEST_F(Routines, AwaitingAChildResumesTheParentWhenItEnds) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  std::vector<std::string> log;
  t->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
  RunSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
  EXPECT_EQ(engine.routines.RunningCount(), 0u);
}

TEST_F(Routines, StopOnDeactivationButNotOnDisable) {
  GameObject* go = Make("go");
  Ticker* t = go->AddComponent<Ticker>();
  t->StartRoutine("tick", t->Tick(0.1));
  // Disabling the component does not stop its routine: in 0.35 seconds it still ticks at about
  // 0.1, 0.2 and 0.3.
  t->setEnabled(false);
  RunSeconds(0.35);
  EXPECT_EQ(t->stamps.size(), 3u);
  EXPECT_TRUE(t->IsRoutineRunning("tick"));
  go->SetActive(false);
  EXPECT_FALSE(t->IsRoutineRunning("tick"));
  go->SetActive(true);
  RunSeconds(0.5);
  // Activating the object again does not bring the routine back, so the count stays at 3.
  EXPECT_EQ(t->stamps.size(), 3u);
  // Starting on an inactive object is refused.
  go->SetActive(false);
  EXPECT_FALSE(t->StartRoutine("tick", t->Tick(0.1)));
}

TEST_F(Routines, StopByNameAndByHandle) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  t->StartRoutine("a", t->Tick(0.1));
  RoutineHandle b = t->StartRoutine("b", t->Tick(0.1));
  t->StopRoutine("a");
  EXPECT_FALSE(t->IsRoutineRunning("a"));
  EXPECT_TRUE(engine.routines.IsRunning(b));
  t->StopRoutine(b);
  EXPECT_FALSE(engine.routines.IsRunning(b));
}

TEST_F(Routines, ChainedWaitsDoNotDrift) {
  frameTime = 1.0f / 60.0f;
  Ticker* t = Make("t")->AddComponent<Ticker>();
  t->StartRoutine(t->Tick(0.25));  // not a multiple of the frame time
  RunSeconds(100.0);
  ASSERT_GE(t->stamps.size(), 399u);
  // Index 398 is the 399th tick, due at 399 * 0.25 = 99.75 seconds. If each wait counted from the
  // frame that resumed the one before, the small delays would add up over 399 waits; one frame of
  // error is all that is allowed.
  EXPECT_NEAR(t->stamps[398], 99.75, frameTime + 1e-6);
}

TEST_F(Routines, WaitRealtimeIgnoresTimeScale) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  bool done = false;
  // State is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, but captures stay in the lambda object.
  auto r = [](bool& flag) -> Routine {
    co_await WaitRealtime(0.5);
    flag = true;
  };
  // Game time stands still from here on, so a plain Wait would never end.
  Time::setTimeScale(0);
  t->StartRoutine(r(done));
  RunSeconds(0.6);
  EXPECT_TRUE(done);
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  int counter = 0;
  bool done = false;
  auto r = [](int& c, bool& flag) -> Routine {
    co_await WaitUntil([&c] { return c >= 3; });
    flag = true;
  };
  t->StartRoutine(r(counter, done));
  Step();
  // The condition is now true but is looked at only when a frame runs, so the flag is still false
  // on the next line.
  counter = 3;
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
}

// Both end at 0.5 seconds. The tween has to complete first, so that a routine waiting for its
// duration finds it finished.
TEST_F(Routines, TweenCompletesBeforeARoutineWaitingTheSameTime) {
  GameObject* go = Make("go");
  Ticker* t = go->AddComponent<Ticker>();
  std::vector<std::string> log;
  Tweens::Move(go->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("tween"); });
  auto r = [](std::vector<std::string>& l) -> Routine {
    co_await Wait(0.5);
    l.push_back("routine");
  };
  t->StartRoutine(r(log));
  RunSeconds(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"tween", "routine"}));
}

TEST_F(Routines, DelayedCallsRunOnceAndCanBeCancelled) {
  Ticker* t = Make("t")->AddComponent<Ticker>();
  int a = 0, b = 0;
  t->Invoke("a", 0.3f, [&] { ++a; });
  t->Invoke("b", 0.3f, [&] { ++b; });
  EXPECT_TRUE(t->IsInvoking("a"));
  t->CancelInvoke("b");
  // More than three times the delay passes, so a call that repeated would show up as more than
  // one.
  RunSeconds(1.0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(t->IsInvoking("a"));
}

TEST_F(Routines, DestroyedOwnerStopsItsRoutinesAndCalls) {
  GameObject* go = Make("go");
  Ticker* t = go->AddComponent<Ticker>();
  int calls = 0;
  t->StartRoutine(t->Tick(0.1));
  t->Invoke("x", 0.5f, [&] { ++calls; });
  // The object goes at the end of the first frame, before the tick at 0.1 and the call at 0.5 are
  // due.
  Destroy(*go);
  RunSeconds(1.0);
  EXPECT_EQ(engine.routines.RunningCount(), 0u);
  EXPECT_EQ(calls, 0);
}
