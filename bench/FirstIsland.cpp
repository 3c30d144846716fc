/*
 * Prepares a game in a known state for measuring. A fresh preference store is filled with the
 * island's openings, and the game is then composed on that same store, so progress is read rather
 * than played. After that the engine can be stepped at a fixed frame length, and the avatar's
 * formation filled with newly spawned followers, which needs the composed game and its player to
 * exist.
 */
#include "bench/FirstIsland.h"

#include "app/GameComposition.h"
#include "app/Options.h"
#include "app/PlatformStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "prefabs/SceneBuilder.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include <filesystem>
#include <unistd.h>

namespace bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The first island's openings, their hired units counted, past the tutorial.
void WriteFirstIsland(eng::PreferenceStore& store) {
  eng::PreferenceTransaction together(store);
  for (const char* key : {"UnLockBustop1", "UnLockBustop2", "UnLockDorm1", "UnLockDorm2", "UnLockWooden1",
                          "UnLockDalgona1", "FinishGuide"})
    store.SetInt(key, 1);
  store.SetInt("UnlockIsland1count", 6);
  store.SetInt("RecruiterIdx1", 4);
  store.SetInt("GuradIdx1", 12);
  store.SetInt("IsNeedTutorials", 0);
}

}  // namespace

GGame::Follower* Spawn(const GGame::Prefab& prefab) {
  eng::GameObject* object = prefab(nullptr);
  return object ? object->GetComponent<GGame::Follower>() : nullptr;
}

void Run(eng::Engine& engine, double seconds) {
  // Only whole frames are stepped. kFrame as a float lies just above 1/60, so 2.0 seconds come to
  // 119.99999 and give 119 steps.
  for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.loop.Step(kFrame);
}

bool LoadFirstIsland(eng::Engine& engine, std::string& error) {
  // The process id keeps benchmarks that run at the same time apart; clearing the folder first
  // drops what an earlier process with the same id may have left.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("crowd-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  app::Options options;
  options.headless = options.fast = true;
  options.seed = 1;
  options.prefsPath = (dir / "p.sqlite3").string();
  // The openings have to be written before ComposeGame, which gets the same path through the
  // options.
  WriteFirstIsland(*app::OpenPlatformStore(options.prefsPath));
  if (!app::ComposeGame(engine, options)) {
    error = "the game could not be built from the content folder (see the log)";
    return false;
  }
  return true;
}

// Fills the formation's 67 places: people, contestants and hired recruiters.
int FillFormation() {
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  GGame::PlayerController* avatar = game ? game->player.Get() : nullptr;
  if (!avatar) return -1;
  int seated = 0;
  const GGame::Prefab newcomer = GGame::NewcomerPrefab(GGame::ContestantPrefab());
  // A follower counts only when it was spawned and the avatar accepted it, so the result can fall
  // below the capacities' sum.
  for (int i = 0; i < GGame::PlayerController::kNormalCapacity; ++i)
    if (auto* f = Spawn(newcomer); f && avatar->AddNormalPerson(*f)) ++seated;
  for (int i = 0; i < GGame::PlayerController::kGameCapacity; ++i)
    if (auto* f = Spawn(GGame::ContestantPrefab()); f && avatar->AddGamePerson(*f)) ++seated;
  // No acceptance is checked for hired units: each recruiter that was spawned counts as seated.
  for (int i = 0; i < GGame::PlayerController::kRecruiterCapacity; ++i)
    if (auto* f = Spawn(GGame::RecruiterPrefab())) avatar->AddHiredUnit(*f), ++seated;
  return seated;
}

}  // namespace bench
