#pragma once
// A headless island: a fresh profile in memory, the controller, the game's interface with the hiring panel, the
// avatar with its body, and helpers to place stops, dorms and the hiring spot.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/IslandWorkers.h"
#include "game/economy/JobSection.h"
#include "game/meta/ShopAssets.h"
#include "prefabs/CrowdPlacePrefabs.h"
#include "prefabs/GameAnchorBuilders.h"
#include "prefabs/PersonPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/profile/Wallet.h"
#include "tests/game/StandInLinks.h"
#include "ui/HirePanel.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UIManager.h"

namespace GGame::test {

class CrowdTest : public ::testing::Test {
protected:
  IslandOpenings openings;  ///< ahead of the engine, so it outlives every building
  StandInLinks stand;       // the scene's views unsubscribe from its models when the engine goes
  eng::Engine engine;
  // The store that was installed before the test; TearDown puts it back.
  std::unique_ptr<eng::PreferenceStore> previous;
  GamePlay* controller = nullptr;
  UIManager* screens = nullptr;
  HirePanel* panel = nullptr;
  PlayerController* avatar = nullptr;
  eng::GameObject* island = nullptr;
  Wallet wallet;
  IslandWorkers workers{wallet};
  ShopAssets shop;
  // This and hiring are references into stand, so stand has to be declared above them.
  Tutorial& tutorial = stand.models.tutorial;
  Hiring& hiring = stand.models.hiring;
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().Init();
    wallet.Use(Game::User());
    // Tests start with the tutorial finished; those that check its gates set this back to false.
    Game::User().FinishGuide.SetValue(true);
    eng::GameObject* game = eng::CreateGameObject("GamePlay");
    controller = game->AddComponent<GamePlay>(stand.ForGamePlay());
    controller->Bullet = BulletPrefab();
    // The door refers to the screens pointer itself, so it works once this assignment is made,
    // although it was constructed while the pointer was still null.
    screens =
        &BuildInterface(nullptr, UITheme{},
                        {.game = *controller, .shop = shop, .hiring = hiring, .hireDoor = door, .workers = workers});
    screens->LoadingScreen->SetActive(false);  // as once the game has started
    panel = screens->HirePop.Get();
    island = eng::CreateGameObject("Island");
    avatar = CreateAvatar(nullptr, stand.ForAvatar());
    avatar->Island = &island->transform();
    controller->player = avatar;
    stand.models.crew.avatar = avatar;
    Step();
    hiring.SelectIsland(0);
  }
  // Runs before the members are destroyed, so the engine goes down with the previous store already
  // back in place.
  void TearDown() override { eng::SetPrefs(std::move(previous)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.loop.Step(kFrame);
  }
  // Adding a half rounds to the nearest frame. Run(1.2) comes to just under 72 frames because
  // kFrame is a float slightly above 1/60, and plain truncation would give 71.
  void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
  // Sets the position in one jump and gives the loop two frames; tests read a zone's reaction
  // straight afterwards.
  void WalkTo(glm::vec3 p) {
    avatar->transform().setPosition(p);
    Step(2);
  }
  // Hand-placed zones lie within some 20 units of the origin, so this leaves them and makes the
  // next WalkTo a fresh entry.
  void Away() { WalkTo({100, 0, 100}); }

  BusStop* MakeStop(int idx, glm::vec3 at, int need = 2) {
    eng::GameObject* anchor = eng::CreateGameObject("BusStop" + std::to_string(idx), &island->transform());
    anchor->transform().setPosition(at);
    // The prefabs nest: the bus is given the newcomer, which is given the contestant it is to
    // become.
    return AttachBusStop(*anchor,
                         {.idx = idx,
                          .NumNeed = need,
                          .islandNum = 0,
                          .bus = BusPrefab(NewcomerPrefab(ContestantPrefab())),
                          .island = &island->transform()},
                         openings, stand.upgrades, stand.models);
  }
  Dorm* MakeDorm(int idx, glm::vec3 at, int need = 3) {
    eng::GameObject* anchor = eng::CreateGameObject("Dorm" + std::to_string(idx), &island->transform());
    anchor->transform().setPosition(at);
    return AttachDorm(*anchor, {.idx = idx, .NumNeed = need}, stand.models);
  }
  JobSection* MakeHireSpot(glm::vec3 at) {
    eng::GameObject* anchor = eng::CreateGameObject("HireSpot1", &island->transform());
    anchor->transform().setPosition(at);
    return AttachHireSpot(*anchor, {3, 1, 3}, tutorial, door);
  }
  /// The builders the game builds its islands with, calling up into the stand-ins.
  std::map<std::string, AnchorBuilder> Builders() {
    return GameAnchorBuilders({.openings = openings,
                               .models = stand.models,
                               .hireDoor = stand,
                               .tables = stand,
                               .wallet = wallet,
                               .upgrades = stand.upgrades});
  }
  /// Shows and hides the fixture's panel as the game's screens do, without the banner.
  struct PanelDoor final : HirePanelDoor {
    // A reference to the fixture's pointer, which is still null when the door is constructed; a
    // copy would stay null.
    UIManager*& screens;
    explicit PanelDoor(UIManager*& s) : screens(s) {}
    void OpenHirePanel() override { screens->ShowHirePop(); }
    void CloseHirePanel() override { screens->HirePop->gameObject().SetActive(false); }
  } door{screens};
  bool PanelShown() const { return panel->gameObject().activeInHierarchy(); }
  // The lists can hold empty places, so their size is not the number of people.
  int Count(const auto& list) const {
    int n = 0;
    for (const auto& r : list)
      if (r) ++n;
    return n;
  }
};

}  // namespace GGame::test
