// Logic cost of one frame: the shipped first island with every building open and a full formation (with the heap
// allocations a steady frame makes), and a synthetic crowd of followers and tweens at growing sizes (the cost per
// follower should stay flat).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/HeapUse.h"
#include "bench/FirstIsland.h"
#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/Follower.h"
#include "prefabs/PersonPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_FirstIslandFrame(benchmark::State& state) {
  eng::Engine engine;
  std::string error;
  if (!bench::LoadFirstIsland(engine, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::Run(engine, 90.0);  // stops fill their queues, buses come and go, dorms and rooms take their people
  const int seated = bench::FillFormation();
  if (seated < 0) {
    state.SkipWithError("the start scene has no avatar");
    return;
  }
  state.counters["followers"] = seated;
  bench::Run(engine, 2.0);
  const uint64_t allocationsBefore = app::HeapUse::Read().allocations;
  for (auto _ : state) engine.loop.Step(kFrame);
  state.counters["allocations_per_frame"] = static_cast<double>(app::HeapUse::Read().allocations - allocationsBefore) /
                                            static_cast<double>(state.iterations());
  eng::SetPrefs(nullptr);
}
BENCHMARK(BM_FirstIslandFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly();

// N contestants walking after moving markers, each marker driven by its own looping tween.
void BM_SyntheticCrowdFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
  GGame::Game::User().Init();
  const int n = static_cast<int>(state.range(0));
  const GGame::Prefab contestant = GGame::ContestantPrefab();
  // A square block for every size, so each follower has the same neighbours to push against whatever the count.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  for (int i = 0; i < n; ++i) {
    eng::GameObject* marker = eng::CreateGameObject("Marker");
    const glm::vec3 at{static_cast<float>(i % side), 0, static_cast<float>(i / side)};
    marker->transform().setPosition(at);
    eng::Tweens::Move(marker->transform(), at + glm::vec3(3, 0, 3), 2.0f).SetLoops(-1, eng::LoopType::Yoyo);
    GGame::Follower* follower = bench::Spawn(contestant);
    follower->transform().setPosition(at);
    follower->target = &marker->transform();
    follower->CanFollow = true;
  }
  bench::Run(engine, 0.5);
  for (auto _ : state) engine.loop.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
  eng::SetPrefs(nullptr);
}
BENCHMARK(BM_SyntheticCrowdFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
