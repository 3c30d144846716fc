// Costs of the engine's hot paths: a routine resume, a tween update, a frame of behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"

namespace {

struct Idle : eng::Behaviour {
  eng::Routine Loop() {
    while (true) co_await eng::NextFrame();
  }
};

// One pass over N routines that each resume once; items/s gives the cost per resume.
void BM_RoutineResume(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* b = eng::CreateGameObject("r")->AddComponent<Idle>();
    b->StartRoutine(b->Loop());
  }
  for (auto _ : state) engine.routines.ResumeTimed(), ++engine.time.frameCount;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly();

// One update of N looping position tweens; reported per tween.
void BM_TweenUpdate(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* go = eng::CreateGameObject("t");
    eng::Tweens::LocalMove(go->transform(), {1, 2, 3}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
  }
  for (auto _ : state) engine.tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly();

struct Spinner : eng::Behaviour {
  void Update() override { transform().Rotate({0, 1, 0}); }
};

// A whole frame with N behaviours doing a little work each.
void BM_FrameWithBehaviours(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) eng::CreateGameObject("b")->AddComponent<Spinner>();
  engine.loop.Step(1.0f / 60.0f);
  for (auto _ : state) engine.loop.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
