#pragma once
// A headless island for the economy: a fresh profile in memory, the controller, the screen manager with the
// hiring panel, the travel pop-up template and a HUD coin counter, the avatar with its body, and helpers that
// build islands, dorms and ports with the game's own prefabs.
#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/IslandOpenings.h"
#include "game/economy/CoinUI.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "prefabs/CrowdPlacePrefabs.h"
#include "prefabs/EconomyPrefabs.h"
#include "prefabs/GameAnchorBuilders.h"
#include "prefabs/PersonPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/game/StandInLinks.h"
#include "ui/GameScreen.h"
#include "ui/HirePanel.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame::test {

class EconomyTest : public ::testing::Test {
protected:
  IslandOpenings openings;  ///< ahead of the engine, so it outlives every island
  /// The models and the recorded calls; the island links are the game's own. Ahead of the engine: the scene's
  /// views unsubscribe from the models when the engine goes.
  StandInLinks stand;
  eng::Engine engine;
  std::unique_ptr<eng::PreferenceStore> previous;
  GamePlay* controller = nullptr;
  UIManager* screens = nullptr;
  HirePanel* panel = nullptr;
  CoinUI* counter = nullptr;
  PlayerController* avatar = nullptr;
  IslandMan* islands = nullptr;
  Tutorial& tutorial = stand.models.tutorial;
  Hiring& hiring = stand.models.hiring;
  static constexpr float kFrame = 1.0f / 60.0f;

  /// finishGuide false leaves the tutorial running at its first step.
  void Start(bool finishGuide = true) {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().Init();
    app::GameLinks::Process().wallet.Use(Game::User());
    Game::User().FinishGuide.SetValue(finishGuide);
    controller = eng::CreateGameObject("GamePlay")->AddComponent<GamePlay>(stand.ForGamePlay());
    BuildScreens();
    avatar = CreateAvatar(nullptr, stand.ForAvatar());
    controller->player = avatar;
    stand.models.crew.avatar = avatar;
    eng::GameObject* root = eng::CreateGameObject("IslandMan");
    islands = AttachIslandMan(*root, {});
    controller->islandMan = islands;
    Step();
    hiring.SelectIsland(0);
  }
  void TearDown() override { eng::SetPrefs(std::move(previous)); }

  void BuildScreens() {
    eng::GameObject* canvas = eng::CreateGameObject("Canvas");
    screens = canvas->AddComponent<UIManager>();
    screens->Popup = &MakeElement(canvas->transform(), "Popup", Place::Stretch()).transform();
    screens->islandUI = TravelPopupPrefab(app::GameLinks::Process().travel);
    eng::GameObject* pop = eng::CreateGameObject("HirePop", &canvas->transform());
    panel = MountHirePanel(*screens, hiring, stand);
    pop->SetActive(false);
    eng::GameObject* hudObject = eng::CreateGameObject("GameScreen", &canvas->transform());
    auto* hud = hudObject->AddComponent<GameScreen>(*controller);
    eng::GameObject& pill = MakeElement(hudObject->transform(), "CoinUI", Place::At({0.5f, 1}, {0, 0}, {300, 100}));
    MakeElement(pill.transform(), "Icon", Place::At({0, 0.5f}, {0, 0}, {80, 80}));
    MakeLabel(pill.transform(), "Text", Place::Stretch(), "0", 40, glm::vec4(1.0f));
    hud->CoinUI = &pill;
    screens->GameScreen = hud;
    counter = AttachCoinUI(pill, app::GameLinks::Process().wallet);
  }

  /// An island root named IslandN at x = 200 (n - 1) with its Island, listed in the manager.
  Island* MakeIsland(int n, const std::vector<AnchorDef>& anchors = {}) {
    IslandLayout layout{.island = n, .origin = {200.0f * (n - 1), 0, 0}, .start = {0, 0, -8}, .back = {0, 0, 16}};
    layout.anchors = anchors;
    eng::GameObject* root = BuildIsland(layout, &islands->transform(), Builders());
    Island* island = AttachIsland(*root, layout, openings, stand.models.tutorial);
    islands->Islands.push_back(island);
    return island;
  }
  std::map<std::string, AnchorBuilder> Builders() {
    return GameAnchorBuilders({.openings = openings,
                               .models = stand.models,
                               .hireDoor = stand,
                               .tables = app::GameLinks::Process().tables,
                               .wallet = app::GameLinks::Process().wallet,
                               .upgrades = app::GameLinks::Process().upgrades});
  }
  Dorm* MakeDorm(Island& island, int idx, glm::vec3 at, int need) {
    // Each dorm under its own root, so attaching the zones touches only this one.
    eng::GameObject* root = eng::CreateGameObject("Place" + std::to_string(idx), &island.transform());
    eng::GameObject* group = eng::CreateGameObject("dorms", &root->transform());
    eng::GameObject* anchor = eng::CreateGameObject("Dorm" + std::to_string(idx), &group->transform());
    anchor->transform().setPosition(at);
    Dorm* dorm = AttachDorm(*anchor, {.idx = idx, .NumNeed = need}, stand.models);
    AttachUnlockZones(root->transform(), openings, stand.models.tutorial);
    return dorm;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.loop.Step(kFrame);
  }
  void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
  void WalkTo(glm::vec3 p) {
    avatar->transform().setPosition(p);
    if (eng::Rigidbody* body = avatar->gameObject().GetComponent<eng::Rigidbody>()) body->MovePosition(p);
    Step(2);
  }
  void Away() { WalkTo({100, 0, 100}); }
  void HireGuards(int n) {
    for (int i = 0; i < n; ++i) {
      hiring.OpenRow(HireKind::Guard);
      panel->Press(HireKind::Guard);
    }
  }
  int Count(const auto& list) const {
    int n = 0;
    for (const auto& r : list)
      if (r) ++n;
    return n;
  }
};

}  // namespace GGame::test
