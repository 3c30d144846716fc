/*
 * Assembles the game's scenes in code. RegisterScenes gives the scene manager a builder for each
 * scene name. The start builder creates the controller inactive, then the islands, the avatar and
 * the launch object, links them and only then activates the controller. The level builder reaches
 * that controller through GamePlay::Instance() to place the camera behind the avatar and hand it
 * over, so the start scene has to run first for the camera to be linked.
 */
#include "game/core/SceneBuilder.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/core/ContentAnchor.h"
#include "game/core/Game.h"
#include "game/core/GamePlay.h"
#include "game/core/Launch.h"
#include "game/crowd/MyCamera.h"
#include "game/crowd/PlayerController.h"
#include "game/prefabs/AvatarPrefab.h"

namespace GGame {
namespace {

// The camera looks down on the avatar from behind, so the tutorial's first loop fits on screen.
constexpr glm::vec3 kCameraOffset{0.0f, 22.0f, -16.0f};
constexpr float kCameraPitch = 52.0f;

// Creates the group's object on the first request and finds it again afterwards, so anchors naming
// the same group share one parent.
eng::Transform* GroupRoot(eng::Transform& island, const std::string& group) {
  if (eng::Transform* found = island.Find(group)) return found;
  return &eng::CreateGameObject(group, &island)->transform();
}

void BuildAnchor(const AnchorDef& def, eng::Transform& island) {
  eng::GameObject* object = eng::CreateGameObject(def.name, GroupRoot(island, def.group));
  object->transform().setLocalPosition(def.pos);
  object->transform().setLocalEulerAngles({0.0f, def.rot, 0.0f});
  auto* anchor = object->AddComponent<ContentAnchor>();
  anchor->group = def.group;
  anchor->size = def.size;
  anchor->values = def.values;
}

void BuildStart(const std::vector<IslandLayout>& layouts) {
  // Fields are set while the controller's object is inactive, so its creation step already sees them.
  eng::GameObject* controller = eng::CreateGameObject("GamePlay");
  controller->SetActive(false);
  auto* game = controller->AddComponent<GamePlay>();

  eng::GameObject* islandRoot = eng::CreateGameObject(kIslandRootName);
  std::vector<eng::Ref<eng::Transform>> islands;
  // The order of the layouts fixes the index: islands[0] comes from layouts[0], whatever number
  // the layout carries.
  for (const IslandLayout& layout : layouts) islands.push_back(&BuildIsland(layout, &islandRoot->transform())->transform());

  PlayerController* avatar = CreateAvatar(nullptr);
  // The list is captured by value because the avatar calls this long after BuildStart has
  // returned. The index counts from 0, and one outside the list gives null.
  avatar->IslandAt = [islands](int index) -> eng::Transform* {
    return index >= 0 && index < static_cast<int>(islands.size()) ? islands[static_cast<size_t>(index)].Get() : nullptr;
  };
  avatar->tutorial.FinishGuide = [] { return Game::User().FinishGuide.Value(); };

  game->player = avatar;
  game->ObjsDontDestroy = {&avatar->gameObject(), islandRoot};
  eng::CreateGameObject("Launch")->AddComponent<Launch>();
  controller->SetActive(true);
  // Goes on only if this controller became the current instance; otherwise the avatar is not
  // moved.
  if (!GamePlay::Instance() || GamePlay::Instance() != game) return;

  // The profile is settled now (a wipe may have reset the island): stand on the current island's start.
  const int index = Game::User().LevelNum() - 1;
  // LevelNum counts from 1, so level 2 picks layouts[1]. A level without a layout leaves the
  // avatar where it was created.
  if (index >= 0 && index < static_cast<int>(layouts.size()))
    avatar->transform().setPosition(layouts[static_cast<size_t>(index)].origin + layouts[static_cast<size_t>(index)].start);
}

void BuildLevel() {
  eng::GameObject* camera = eng::CreateGameObject("Main Camera");
  camera->tag = GamePlay::kMainCameraTag;
  camera->transform().setLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  if (GamePlay* game = GamePlay::Instance()) {
    // With the avatar at (5, 0, 10) the camera starts at (5, 22, -6).
    if (game->player) camera->transform().setPosition(game->player->transform().position() + kCameraOffset);
    game->GameCamera = &camera->transform();
  }
  camera->AddComponent<MyCamera>();
}

}  // namespace

eng::GameObject* BuildIsland(const IslandLayout& layout, eng::Transform* parent) {
  eng::GameObject* island = eng::CreateGameObject("Island" + std::to_string(layout.island), parent);
  island->transform().setLocalPosition(layout.origin);
  for (const AnchorDef& def : layout.anchors) BuildAnchor(def, island->transform());
  return island;
}

void RegisterScenes(eng::SceneManager& scenes, std::vector<IslandLayout> layouts) {
  // The builder holds the layouts through a shared pointer, so they outlive this call and the
  // start scene can be built from them whenever it loads.
  auto shared = std::make_shared<std::vector<IslandLayout>>(std::move(layouts));
  scenes.Register(kStartSceneName, [shared](eng::Scene&) { BuildStart(*shared); });
  scenes.Register(kSkinSceneName, [](eng::Scene&) {});
  scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) { BuildLevel(); });
}

}  // namespace GGame
