#include "prefabs/SceneBuilder.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "audio/Vibrator.h"
#include "audio/VibratorAndroid.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Wired.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Image.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/CameraShake.h"
#include "game/core/ContentAnchor.h"
#include "game/core/Env.h"
#include "game/core/GamePlay.h"
#include "game/core/JoyStick.h"
#include "game/core/Launch.h"
#include "game/core/MyCamera.h"
#include "game/core/PlayerController.h"
#include "game/economy/IslandMan.h"
#include "game/economy/ProgressRepair.h"
#include "game/economy/WorkerCrew.h"
#include "prefabs/IslandAssembly.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/GameScreen.h"
#include "ui/InterfaceBuilder.h"
#include "ui/RewardScenes.h"
#include "ui/SeasonViews.h"
#include "ui/TouchPad.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {

namespace palette = eng::render::palette;

// The camera looks down on the avatar from behind, so the tutorial's first loop fits on screen.
constexpr glm::vec3 kCameraOffset{0.0f, 30.0f, -21.0f};
constexpr float kCameraPitch = 55.0f;
constexpr glm::vec3 kSunAngles{55.0f, -35.0f, 0.0f};
constexpr glm::vec4 kSky{0.55f, 0.8f, 0.95f, 1.0f};
// Phones taller than 9:16 see the sides a 9:16 screen sees.
constexpr float kCameraMinimumAspect = 9.0f / 16.0f;
constexpr float kSeaSize = 2000.0f;
constexpr float kGroundThickness = 0.4f;
constexpr float kGroundMargin = 1.0f;

// The stick rests in the lower third, centred; canvas units of the 1080 x 1920 reference canvas.
constexpr glm::vec2 kStickRest{540.0f, 330.0f};
constexpr float kStickBase = 280.0f;
constexpr float kStickKnob = 130.0f;
constexpr float kStickRadius = 110.0f;

constexpr glm::vec4 kWallColor{0.86f, 0.82f, 0.76f, 1.0f};

// Placeholder looks: a pad per list, so the island is readable until the real buildings attach.
struct PlaceholderLook {
  const char* group;
  eng::render::Shape shape;
  glm::vec3 size;
  glm::vec4 color;
};
constexpr PlaceholderLook kPlaceholders[] = {
    {"busStops", eng::render::Shape::RoundedSlab, {3.0f, 2.5f, 2.0f}, {0.95f, 0.75f, 0.2f, 1.0f}},
    {"dorms", eng::render::Shape::RoundedSlab, {5.0f, 3.5f, 4.0f}, {0.55f, 0.6f, 0.85f, 1.0f}},
    {"rooms", eng::render::Shape::RoundedSlab, {7.0f, 4.0f, 6.0f}, palette::kPink},
    {"moneyTables", eng::render::Shape::RoundedSlab, {2.0f, 0.8f, 1.4f}, palette::kWood},
    {"vips", eng::render::Shape::Capsule, {0.6f, 1.8f, 0.6f}, {0.1f, 0.1f, 0.1f, 1.0f}},
    {"portParts", eng::render::Shape::Box, {3.0f, 1.0f, 3.0f}, {0.4f, 0.3f, 0.25f, 1.0f}},
    {"bridges", eng::render::Shape::Box, {1.0f, 0.2f, 1.0f}, palette::kGlass},
    {"gates", eng::render::Shape::Disc, {3.0f, 0.05f, 3.0f}, {0.3f, 0.9f, 0.9f, 1.0f}},
    {"hireSpot", eng::render::Shape::Disc, {1.0f, 0.05f, 1.0f}, {0.3f, 0.8f, 0.4f, 1.0f}},
};

eng::Transform* GroupRoot(eng::Transform& island, const std::string& group) {
  if (eng::Transform* found = island.Find(group)) return found;
  return &eng::CreateGameObject(group, &island)->transform();
}

// Zones and walkways take their extent from the layout; buildings have a fixed footprint.
void AddPlaceholderLook(eng::GameObject& anchor, const AnchorDef& def) {
  for (const PlaceholderLook& look : kPlaceholders) {
    if (def.group != look.group) continue;
    const bool sized = look.shape == eng::render::Shape::Disc || def.group == "bridges";
    const glm::vec3 size = sized ? glm::vec3(def.size.x, look.size.y, def.size.z) : look.size;
    eng::render::MakeShape(&anchor.transform(), {.shape = look.shape,
                                                 .size = size,
                                                 .color = look.color,
                                                 .position = {0.0f, size.y / 2, 0.0f},
                                                 .castShadow = !sized,
                                                 .name = "Placeholder"});
    return;
  }
}

void BuildWall(eng::GameObject& anchor, const AnchorDef& def) {
  auto* collider = anchor.AddComponent<eng::BoxCollider>();
  collider->size = def.size;
  collider->center = {0.0f, def.size.y / 2, 0.0f};
  eng::render::MakeBox(&anchor.transform(), def.size, kWallColor, {0.0f, def.size.y / 2, 0.0f});
}

void BuildAnchor(const AnchorDef& def, eng::Transform& island, const std::map<std::string, AnchorBuilder>& builders) {
  eng::GameObject* object = eng::CreateGameObject(def.name, GroupRoot(island, def.group));
  object->transform().setLocalPosition(def.pos);
  object->transform().setLocalEulerAngles({0.0f, def.rot, 0.0f});
  auto* anchor = object->AddComponent<ContentAnchor>();
  anchor->group = def.group;
  anchor->size = def.size;
  anchor->values = def.values;
  if (auto found = builders.find(def.group); found != builders.end() && found->second) found->second(*object, def);
  else AddPlaceholderLook(*object, def);
}

// The ground covers everything the walls enclose, with a small rim.
void BuildGround(const IslandLayout& layout, eng::Transform& island) {
  glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const AnchorDef& def : layout.anchors) {
    if (def.group != "walls") continue;
    const glm::vec2 half = glm::vec2(def.size.x, def.size.z) / 2.0f;
    low = glm::min(low, glm::vec2(def.pos.x, def.pos.z) - half);
    high = glm::max(high, glm::vec2(def.pos.x, def.pos.z) + half);
  }
  if (low.x > high.x) return;  // an island without walls has no outline to cover
  const glm::vec2 size = high - low + glm::vec2(2 * kGroundMargin);
  const glm::vec2 centre = (low + high) / 2.0f;
  eng::render::MakeShape(&island, {.shape = eng::render::Shape::Box,
                                   .size = {size.x, kGroundThickness, size.y},
                                   .color = layout.look.ground,
                                   .position = {centre.x, -kGroundThickness / 2, centre.y},
                                   .name = "Ground"});
}

void BuildSea(eng::Transform& root) {
  eng::render::MakeShape(&root, {.shape = eng::render::Shape::Plane,
                                 .size = glm::vec3(kSeaSize),
                                 .color = palette::kSea,
                                 .position = {0.0f, -0.6f, 0.0f},
                                 .name = "Sea"});
}

// The stick sits on the touch pad: it hears the gestures that begin on no button, as the controller does.
void BuildJoyStick(UIManager& ui, GuideHint& hint) {
  if (!ui.TouchPad) return;
  eng::Transform& pad = ui.TouchPad->transform();
  eng::GameObject& area = MakeElement(pad, kJoyStickName, Place::Stretch());
  area.SetActive(false);
  // Pivots at the centres: the stick moves the base's centre under the finger and reads the knob's centre.
  const Place rest{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = kStickRest, .size = glm::vec2(kStickBase)};
  eng::ui::Image& base = MakeImage(area.transform(), "JoyBase", rest, {1.0f, 1.0f, 1.0f, 0.35f}, "button_round");
  eng::ui::Image& knob = MakeImage(base.transform(), "JoyKnob", Place::At({0.5f, 0.5f}, {0, 0}, glm::vec2(kStickKnob)),
                                   {1.0f, 1.0f, 1.0f, 0.8f}, "button_round");
  base.raycastTarget = knob.raycastTarget = false;
  auto* stick = area.AddComponent<JoyStick>(hint);
  stick->rect = &eng::ui::RectOf(base.gameObject());
  stick->touch = &eng::ui::RectOf(knob.gameObject());
  stick->moveRadius = kStickRadius;
  area.SetActive(true);
}

void PlaceOnStart(PlayerController& avatar, const std::vector<IslandLayout>& layouts) {
  const int index = Game::User().LevelNum() - 1;
  if (index < 0 || index >= static_cast<int>(layouts.size())) return;
  const IslandLayout& layout = layouts[static_cast<size_t>(index)];
  avatar.transform().setPosition(layout.origin + layout.start);
}

// `controller` is the living controller once this built it, for the scenes loaded after.
void BuildStart(SceneContent& content, const StartSceneLinks& links, eng::Ref<GamePlay>& controller) {
  // Fields are set while the controller's object is inactive, so its creation step already sees them.
  eng::GameObject* controllerObject = eng::CreateGameObject("GamePlay");
  controllerObject->SetActive(false);
  auto* game = controllerObject->AddComponent<GamePlay>(links.game);

  // Sound and haptics live on one object kept across loads.
  eng::GameObject* audio = eng::CreateGameObject("AudioManager");
  audio->AddComponent<AudioManager>();
  audio->AddComponent<VibratorAndroid>();
  audio->AddComponent<MusicPlayer>();

  eng::GameObject* islandRoot = eng::CreateGameObject(kIslandRootName);
  BuildSea(islandRoot->transform());
  std::vector<eng::Ref<eng::Transform>> islands;
  for (const IslandLayout& layout : content.layouts)
    islands.push_back(&BuildIsland(layout, &islandRoot->transform(), content.anchorBuilders)->transform());

  PlayerController* avatar = CreateAvatar(nullptr, links.avatar);
  links.economy.models.crew.avatar = avatar;

  UIManager& ui = BuildInterface(nullptr, content.theme,
                                 {.game = *game,
                                  .shop = content.shop,
                                  .hiring = links.economy.models.hiring,
                                  .hireDoor = links.economy.hireDoor,
                                  .workers = links.economy.workers});
  BuildSeasonViews(ui, content.theme, links.season);
  BuildJoyStick(ui, links.hint);
  std::vector<eng::GameObject*> islandObjects;
  for (const auto& island : islands) islandObjects.push_back(&island->gameObject());
  AssembleEconomy(*game, ui, *islandRoot, islandObjects, content.layouts, links.economy);
  for (size_t i = 0; i < islandObjects.size() && i < content.layouts.size(); ++i)
    AttachWorkerCrew(*islandObjects[i], content.layouts[i].island, links.economy.workers, links.avatar);

  game->player = avatar;
  game->ObjsDontDestroy = {&avatar->gameObject(), islandRoot, &ui.gameObject(), audio};
  game->startUp = eng::CreateGameObject("Launch")->AddComponent<Launch>(*game);
  controllerObject->SetActive(true);
  if (!game->IsTheInstance()) return;  // a second start scene: the first controller stays
  controller = game;
  // The profile is loaded now (a wipe may have reset the island): its counters are checked before anything reads
  // them, and the avatar stands on the current island's start.
  if (game->islandMan) RepairProgress(*game->islandMan);
  PlaceOnStart(*avatar, content.layouts);
}

void BuildLevel(GamePlay* game) {
  eng::GameObject* camera = eng::CreateGameObject("Main Camera");
  camera->tag = GamePlay::kMainCameraTag;
  camera->transform().setLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  auto* view = camera->AddComponent<eng::render::Camera>();
  view->backgroundColor = kSky;
  view->minimumAspect = kCameraMinimumAspect;
  // The start scene builds the controller first.
  if (eng::Wired(game != nullptr, "the level scene built without the game controller")) {
    if (game->player) camera->transform().setPosition(game->player->transform().position() + kCameraOffset);
    game->GameCamera = &camera->transform();
  }
  camera->AddComponent<MyCamera>();
  camera->AddComponent<CameraShake>();

  eng::GameObject* sun = eng::CreateGameObject("Directional Light");
  sun->transform().setLocalEulerAngles(kSunAngles);
  sun->AddComponent<eng::render::DirectionalLight>();

  // Adding the component already applied its default colour; the sky's is applied once it is set.
  Env* theme = eng::CreateGameObject("Theme")->AddComponent<Env>();
  theme->FogColor = kSky;
  theme->Apply();
}

}  // namespace

std::map<std::string, AnchorBuilder> DefaultAnchorBuilders() { return {{"walls", BuildWall}}; }

eng::GameObject* BuildIsland(const IslandLayout& layout, eng::Transform* parent,
                             const std::map<std::string, AnchorBuilder>& builders) {
  eng::GameObject* island = eng::CreateGameObject("Island" + std::to_string(layout.island), parent);
  island->transform().setLocalPosition(layout.origin);
  BuildGround(layout, island->transform());
  for (const AnchorDef& def : layout.anchors) BuildAnchor(def, island->transform(), builders);
  return island;
}

void RestartWorld() {
  GamePlay* game = GamePlay::Instance();
  if (!game) return;
  for (const eng::Ref<eng::GameObject>& kept : game->ObjsDontDestroy)
    if (kept) eng::Destroy(*kept);
  eng::Destroy(game->gameObject());
  // Destroys are flushed before scene loads, so the new controller and screens find no old instance.
  eng::Engine::Current().scenes.LoadScene(kStartSceneName);
}

void RegisterScenes(eng::SceneManager& scenes, SceneContent content, const StartSceneLinks& links) {
  auto shared = std::make_shared<SceneContent>(std::move(content));
  auto controller = std::make_shared<eng::Ref<GamePlay>>();
  scenes.Register(kStartSceneName,
                  [shared, links, controller](eng::Scene&) { BuildStart(*shared, links, *controller); });
  scenes.Register(kSkinSceneName, [](eng::Scene&) {});
  scenes.Register(GamePlay::kLevelSceneName, [controller](eng::Scene&) { BuildLevel(controller->Get()); });
  RegisterRewardScenes(scenes, shared->theme, [controller] { return controller->Get(); });
}

}  // namespace GGame
