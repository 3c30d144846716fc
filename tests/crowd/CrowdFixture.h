#pragma once
// A headless island: a fresh profile in memory, the controller, the screen manager with the hiring panel, the
// avatar with its body, and helpers to place stops and dorms.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/PlayerController.h"
#include "game/economy/HirePop.h"
#include "game/prefabs/AvatarPrefab.h"
#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/PersonPrefabs.h"
#include "ui/UIManager.h"

namespace GGame::test {

class CrowdTest : public ::testing::Test {
protected:
  eng::Engine engine;
  std::unique_ptr<eng::PreferenceStore> previous;
  GamePlay* controller = nullptr;
  HirePop* panel = nullptr;
  PlayerController* avatar = nullptr;
  eng::GameObject* island = nullptr;
  int guideStep = 0;
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().Init();
    Game::User().FinishGuide.SetValue(true);
    eng::GameObject* game = eng::CreateGameObject("GamePlay");
    controller = game->AddComponent<GamePlay>();
    controller->Bullet = BulletPrefab();
    eng::GameObject* canvas = eng::CreateGameObject("Canvas");
    auto* screens = canvas->AddComponent<UIManager>();
    eng::GameObject* pop = eng::CreateGameObject("HirePop", &canvas->transform());
    panel = pop->AddComponent<HirePop>();
    panel->recruiter = RecruiterPrefab();
    panel->zelmoGuard = GuardPrefab();
    panel->guideManager = {[this] { return guideStep; }, [this](int s) { guideStep = s; }};
    screens->HirePop = panel;
    pop->SetActive(false);
    island = eng::CreateGameObject("Island");
    avatar = CreateAvatar(nullptr);
    avatar->gameObject().AddComponent<eng::Rigidbody>()->useGravity = false;
    avatar->gameObject().AddComponent<eng::SphereCollider>()->radius = 0.01f;
    avatar->Island = &island->transform();
    controller->player = avatar;
    Step();
    panel->Init(0);
  }
  void TearDown() override { eng::SetPrefs(std::move(previous)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.loop.Step(kFrame);
  }
  void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
  void WalkTo(glm::vec3 p) {
    avatar->transform().setPosition(p);
    Step(2);
  }
  void Away() { WalkTo({100, 0, 100}); }

  BusStop* MakeStop(int idx, glm::vec3 at, int need = 2) {
    eng::GameObject* anchor = eng::CreateGameObject("BusStop" + std::to_string(idx), &island->transform());
    anchor->transform().setPosition(at);
    return AttachBusStop(*anchor, {.idx = idx, .NumNeed = need, .islandNum = 0,
                                   .bus = BusPrefab(NewcomerPrefab(ContestantPrefab())),
                                   .island = &island->transform()});
  }
  Dorm* MakeDorm(int idx, glm::vec3 at, int need = 3) {
    eng::GameObject* anchor = eng::CreateGameObject("Dorm" + std::to_string(idx), &island->transform());
    anchor->transform().setPosition(at);
    return AttachDorm(*anchor, {.idx = idx, .NumNeed = need});
  }
  int Count(const auto& list) const {
    int n = 0;
    for (const auto& r : list)
      if (r) ++n;
    return n;
  }
};

}  // namespace GGame::test
