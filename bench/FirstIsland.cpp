#include "bench/FirstIsland.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/prefabs/SceneBuilder.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

GGame::Follower* Spawn(const GGame::Prefab& prefab) {
  eng::GameObject* object = prefab(nullptr);
  return object ? object->GetComponent<GGame::Follower>() : nullptr;
}

void Run(eng::Engine& engine, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.loop.Step(kFrame);
}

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

bool LoadFirstIsland(eng::Engine& engine, std::string& error) {
  GGame::Game::User().Init();
  GGame::ContentError contentError;
  auto layouts = GGame::LoadAllIslandLayouts(contentError);
  if (!layouts) {
    error = contentError.Message();
    return false;
  }
  GGame::SceneContent content;  // assigned member by member: GCC 12 misreads the theme's strings in a designated init
  content.layouts = std::move(*layouts);
  content.anchorBuilders = GGame::DefaultAnchorBuilders();
  GGame::RegisterScenes(engine.scenes, std::move(content));
  engine.scenes.LoadScene(GGame::kStartSceneName);
  engine.scenes.ProcessPending();
  return true;
}

// Fills the formation's 67 places: people, contestants and hired recruiters.
int FillFormation() {
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  GGame::PlayerController* avatar = game ? game->player.Get() : nullptr;
  if (!avatar) return -1;
  int seated = 0;
  const GGame::Prefab newcomer = GGame::NewcomerPrefab(GGame::ContestantPrefab());
  for (int i = 0; i < GGame::PlayerController::kNormalCapacity; ++i)
    if (auto* f = Spawn(newcomer); f && avatar->AddNormalPerson(*f)) ++seated;
  for (int i = 0; i < GGame::PlayerController::kGameCapacity; ++i)
    if (auto* f = Spawn(GGame::ContestantPrefab()); f && avatar->AddGamePerson(*f)) ++seated;
  for (int i = 0; i < GGame::PlayerController::kRecruiterCapacity; ++i)
    if (auto* f = Spawn(GGame::RecruiterPrefab())) avatar->AddRecuiterePerson(*f), ++seated;
  return seated;
}

}  // namespace bench
