// Logic cost of one frame: the shipped first island with every building open and a full formation, and a synthetic
// crowd of followers and tweens at growing sizes (the cost per follower should stay flat).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "game/core/SceneBuilder.h"
#include "game/crowd/Follower.h"
#include "game/crowd/PlayerController.h"
#include "game/prefabs/PersonPrefabs.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Run(eng::Engine& engine, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.loop.Step(kFrame);
}

// Island 1 with its stops, dorms and rooms open and their hired units counted, past the tutorial.
std::unique_ptr<eng::PreferenceStore> OpenFirstIsland() {
  auto store = std::make_unique<eng::MemoryPreferenceStore>();
  for (const char* key : {"UnLockBustop1", "UnLockBustop2", "UnLockDorm1", "UnLockDorm2", "UnLockWooden1",
                          "UnLockDalgona1", "FinishGuide"})
    store->SetInt(key, 1);
  store->SetInt("UnlockIsland1count", 6);
  store->SetInt("RecruiterIdx1", 4);
  store->SetInt("GuradIdx1", 12);
  store->SetInt("IsNeedTutorials", 0);
  return store;
}

GGame::Follower* Spawn(const GGame::Prefab& prefab) {
  eng::GameObject* object = prefab(nullptr);
  return object ? object->GetComponent<GGame::Follower>() : nullptr;
}

// Fills the formation's 67 places: people, contestants and hired recruiters.
int FillFormation(GGame::PlayerController& avatar) {
  int seated = 0;
  const GGame::Prefab newcomer = GGame::NewcomerPrefab(GGame::ContestantPrefab());
  for (int i = 0; i < GGame::PlayerController::kNormalCapacity; ++i)
    if (auto* f = Spawn(newcomer); f && avatar.AddNormalPerson(*f)) ++seated;
  for (int i = 0; i < GGame::PlayerController::kGameCapacity; ++i)
    if (auto* f = Spawn(GGame::ContestantPrefab()); f && avatar.AddGamePerson(*f)) ++seated;
  for (int i = 0; i < GGame::PlayerController::kRecruiterCapacity; ++i)
    if (auto* f = Spawn(GGame::RecruiterPrefab())) avatar.AddRecuiterePerson(*f), ++seated;
  return seated;
}

void BM_FirstIslandFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::SetPrefs(OpenFirstIsland());
  GGame::Game::User().Init();
  GGame::ContentError error;
  auto layouts = GGame::LoadAllIslandLayouts(error);
  if (!layouts) {
    state.SkipWithError(error.Message().c_str());
    return;
  }
  GGame::SceneContent content;  // assigned member by member: GCC 12 misreads the theme's strings in a designated init
  content.layouts = std::move(*layouts);
  content.anchorBuilders = GGame::DefaultAnchorBuilders();
  GGame::RegisterScenes(engine.scenes, std::move(content));
  engine.scenes.LoadScene(GGame::kStartSceneName);
  engine.scenes.ProcessPending();
  Run(engine, 90.0);  // stops fill their queues, buses come and go, dorms and rooms take their people
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  GGame::PlayerController* avatar = game ? game->player.Get() : nullptr;
  if (!avatar) {
    state.SkipWithError("the start scene has no avatar");
    return;
  }
  state.counters["followers"] = FillFormation(*avatar);
  Run(engine, 2.0);
  for (auto _ : state) engine.loop.Step(kFrame);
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
    GGame::Follower* follower = Spawn(contestant);
    follower->transform().setPosition(at);
    follower->target = &marker->transform();
    follower->CanFollow = true;
  }
  Run(engine, 0.5);
  for (auto _ : state) engine.loop.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
  eng::SetPrefs(nullptr);
}
BENCHMARK(BM_SyntheticCrowdFrame)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
