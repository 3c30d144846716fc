/*
 * Turns content anchors into the crowd's places and makes the bus that serves them.
 * AddCrowdBuilders registers one callback per list; for a stop or dorm the callback copies the
 * anchor's JSON values over a def's defaults, checks its numbers and hands it to the matching
 * Attach function. Those functions scale the anchor first, then hang the visible parts, labels and
 * triggers under it with sizes divided by that scale, and store the parts in the component's
 * fields. Bad content is logged and replaced or left out, so one wrong entry does not stop the
 * scene from being built.
 */
#include "prefabs/CrowdPlacePrefabs.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"
#include "game/core/LabelRank.h"
#include "game/core/Progression.h"
#include "game/crowd/Bus.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/OpeningZone.h"
#include "game/economy/JobSection.h"
#include "prefabs/NeedLabel.h"
#include "prefabs/OpeningAnimator.h"
#include "prefabs/PersonPrefabs.h"

namespace GGame {

namespace {

constexpr glm::vec4 kZoneColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kMarkColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kLabelSize = 1.1f;  ///< world height of the needs and counts, readable from the island camera
constexpr glm::vec4 kWarnColor{1.0f, 0.2f, 0.2f, 1.0f};

/// A child of `parent` in world units, whatever the parent's scale.
eng::GameObject* WorldChild(eng::Transform& parent, const char* name, glm::vec3 worldOffset = glm::vec3(0.0f)) {
  eng::GameObject* child = eng::CreateGameObject(name, &parent);
  // Dividing by the parent's scale cancels it: under a stop scaled 50 the child gets 0.02, so its
  // own children are measured in world units. The parent must already have its final scale, with
  // no axis at zero.
  child->transform().setLocalScale(glm::vec3(1.0f) / parent.lossyScale());
  // The offset shrinks the same way, 3.0 becoming 0.06 under a scale of 50, and still turns with
  // the parent's rotation.
  child->transform().setLocalPosition(worldOffset / parent.lossyScale());
  return child;
}

// The text hangs on a WorldChild, so kLabelSize stays a world height even under a scaled anchor.
eng::render::TextMesh* Label(eng::Transform& parent, const char* name, glm::vec3 at, const std::string& text) {
  eng::GameObject* object = WorldChild(parent, name, at);
  auto* label = object->AddComponent<eng::render::TextMesh>();
  label->text = text;
  label->characterSize = kLabelSize;
  label->minScreenHeight = kLabelScreenHeight;
  return label;
}

// The collider's size is in the object's own units, so the world size is divided by the scale: {4,
// 1, 3} on a stop scaled 50 becomes {0.08, 0.02, 0.06}. Scale the object before calling this.
void Trigger(eng::GameObject& object, glm::vec3 worldSize) {
  auto* box = object.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  box->size = worldSize / object.transform().lossyScale();
}

void Scale(eng::GameObject& anchor) { anchor.transform().setLocalScale(glm::vec3(kPlaceScale)); }

constexpr std::size_t kMaxDormSpots = 24;  // changing spots a dorm has room for

// A missing value keeps the template's; a malformed one does too, and says so.
glm::vec3 Vec3(const AnchorDef& def, const char* key, glm::vec3 fallback) {
  // The key is tested first because operator[] on a const json must not be given a missing key;
  // contains is also false when values is not an object.
  const nlohmann::json* v = def.values.contains(key) ? &def.values[key] : nullptr;
  if (!v) return fallback;
  // Length and types are checked before get, which throws on a value that is not a number. [1, 2]
  // and [1, "2", 3] both end in the logged fallback.
  if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  spdlog::error("content: {}/{} is not [x, y, z]; the built-in value is used", def.name, key);
  return fallback;
}

int Int(const AnchorDef& def, const char* key, int fallback) {
  const nlohmann::json* v = def.values.contains(key) ? &def.values[key] : nullptr;
  if (!v) return fallback;
  // A number written as 2.0 is parsed as a float and is refused here, as is the text "2"; only 2
  // passes.
  if (v->is_number_integer()) return v->get<int>();
  spdlog::error("content: {}/{} is not a whole number; {} is used", def.name, key, fallback);
  return fallback;
}

// The list is taken whole or not at all: one bad point gives the fallback rather than a dorm with
// some of its spots.
std::vector<glm::vec3> Points(const AnchorDef& def, const char* key, std::vector<glm::vec3> fallback) {
  if (!def.values.contains(key)) return fallback;
  const nlohmann::json& list = def.values[key];
  std::vector<glm::vec3> points;
  // A value that is no array is replaced by an empty one, so the loop does nothing and the empty
  // result is refused below.
  for (const nlohmann::json& p : list.is_array() ? list : nlohmann::json::array()) {
    // Stopping early leaves points shorter than the list, which the size comparison below catches:
    // with the second of three points malformed, 1 is compared with 3.
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) break;
    points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
  // An empty list is refused too, so content cannot ask for a dorm without spots. 24 points pass,
  // 25 do not.
  if (!points.empty() && points.size() == list.size() && points.size() <= kMaxDormSpots) return points;
  spdlog::error("content: {}/{} is not a list of at most {} [x, y, z]; the built-in spots are used", def.name, key,
                kMaxDormSpots);
  return fallback;
}

// A stop or dorm the content's rules do not know has no flag and is no part of the game: it keeps its bare anchor.
bool Known(const AnchorDef& def, const char* key, OpeningKind kind, int slot) {
  if (Rules().Opening(kind, slot)) return true;
  spdlog::error("content: {}/{} is {}, which no island's openings hold; it is left out", def.name, key, slot);
  return false;
}

// Both ends count as inside.
bool InRange(const AnchorDef& def, const char* key, int value, int low, int high) {
  if (value >= low && value <= high) return true;
  spdlog::error("content: {}/{} is {}, outside {} to {}; it is left out", def.name, key, value, low, high);
  return false;
}

// Each read passes the def's own default as the fallback, so a key the content leaves out keeps
// the value from BusStopDef.
void AttachStopAnchor(eng::GameObject& anchor, const AnchorDef& def, IslandOpenings& openings, const Upgrades& upgrades,
                      GameModels& models) {
  BusStopDef stop;
  stop.idx = Int(def, "BusStopIdx", stop.idx);
  stop.NumNeed = Int(def, "NumNeed", stop.NumNeed);
  stop.islandNum = Int(def, "islandNum", stop.islandNum);
  stop.zone = Vec3(def, "zone", stop.zone);
  // Both checks come before anything is attached, so a refused entry leaves the anchor unscaled
  // and without components. The island index runs from 0, so three islands allow 0 to 2.
  if (!Known(def, "BusStopIdx", OpeningKind::BusStop, stop.idx) ||
      !InRange(def, "islandNum", stop.islandNum, 0, Rules().IslandCount() - 1))
    return;
  // Anchors sit under their list's group under the island root, where newcomers are made.
  eng::Transform* group = anchor.transform().parent();
  // A group without a parent stands in for the island root; an anchor without a parent leaves the
  // island null.
  stop.island = group && group->parent() ? group->parent() : group;
  stop.bus = BusPrefab(NewcomerPrefab(ContestantPrefab()));
  AttachBusStop(anchor, stop, openings, upgrades, models);
}

void AttachDormAnchor(eng::GameObject& anchor, const AnchorDef& def, GameModels& models) {
  DormDef dorm;
  dorm.idx = Int(def, "dormIdx", dorm.idx);
  dorm.NumNeed = Int(def, "NumNeed", dorm.NumNeed);
  dorm.spots = Points(def, "spots", dorm.spots);
  dorm.enterPath = Vec3(def, "enterPath", dorm.enterPath);
  dorm.exitPath = Vec3(def, "exitPath", dorm.exitPath);
  dorm.enterZone = Vec3(def, "enterZone", dorm.enterZone);
  dorm.exitZone = Vec3(def, "exitZone", dorm.exitZone);
  dorm.zoneSize = Vec3(def, "zoneSize", dorm.zoneSize);
  // The check comes after the reads, so malformed values are logged even for a dorm that is then
  // left out.
  if (!Known(def, "dormIdx", OpeningKind::Dorm, dorm.idx)) return;
  AttachDorm(anchor, dorm, models);
}

}  // namespace

// The person prefab is captured by value, so the result stays usable after the argument is gone.
// Each call builds a new bus and gives it its own copy.
Prefab BusPrefab(Prefab person) {
  return [person](eng::Transform* parent) {
    eng::GameObject* root = eng::CreateGameObject("Bus", parent);
    eng::render::MakeBox(&root->transform(), {2.2f, 2.0f, 5.0f}, {0.95f, 0.75f, 0.15f, 1.0f}, {0, 1.2f, 0});
    // This box is 0.05 wider than the body, so it stands out 0.025 on either side instead of
    // sharing the body's faces.
    eng::render::MakeBox(&root->transform(), {2.25f, 0.6f, 4.0f}, {0.2f, 0.3f, 0.4f, 1.0f}, {0, 1.7f, 0});
    auto* bus = root->AddComponent<Bus>();
    bus->person = person;
    bus->speed = 8;
    return root;
  };
}

// An anchor carries one building: attaching again (a second builder call on the same anchor) hands
// back the first.
BusStop* AttachBusStop(eng::GameObject& anchor, const BusStopDef& def, IslandOpenings& openings,
                       const Upgrades& upgrades, GameModels& models) {
  // The def of a repeated call is ignored; the values of the first one stand.
  if (auto* existing = anchor.GetComponent<BusStop>()) return existing;
  // This must come before the trigger and the children, which divide by the anchor's scale. Done
  // afterwards, it would make them 50 times too large.
  Scale(anchor);
  eng::Transform& t = anchor.transform();
  Trigger(anchor, def.zone);
  auto* stop = anchor.AddComponent<BusStop>(upgrades, models.tutorial, models.hiring);
  stop->BusStopIdx = def.idx;
  stop->NumNeed = def.NumNeed;
  stop->islandNum = def.islandNum;
  stop->bus = def.bus;
  stop->island = def.island;
  eng::GameObject* self = WorldChild(t, "BusStopSelf");
  eng::render::MakeBox(&self->transform(), {4.0f, 0.1f, 1.2f}, {0.3f, 0.5f, 0.8f, 1.0f}, {0, 2.4f, 0.6f});
  // The posts are 2.4 high and centred at 1.2, so they reach from the ground to the roof slab.
  eng::render::MakeBox(&self->transform(), {0.15f, 2.4f, 0.15f}, {0.8f, 0.8f, 0.8f, 1.0f}, {-1.9f, 1.2f, 0.6f});
  eng::render::MakeBox(&self->transform(), {0.15f, 2.4f, 0.15f}, {0.8f, 0.8f, 0.8f, 1.0f}, {1.9f, 1.2f, 0.6f});
  stop->BusStopSelf = self;
  eng::GameObject* sign = WorldChild(t, "Charactor");
  eng::render::MakeBox(&sign->transform(), {0.5f, 0.5f, 0.05f}, {0.2f, 0.7f, 0.3f, 1.0f}, {2.3f, 2.2f, 0});
  stop->Charactor = sign;
  eng::GameObject* zone = WorldChild(t, "Zone");
  // The floor takes its width and depth from the same def as the trigger, so the drawn area
  // matches the one that reacts.
  eng::render::MakeBox(&zone->transform(), {def.zone.x, 0.02f, def.zone.z}, kZoneColor);
  stop->Zone = zone;
  eng::GameObject* head = WorldChild(t, "Head", {0, 3.0f, 0});
  eng::render::MakeBox(&head->transform(), {0.6f, 0.6f, 0.6f}, eng::render::palette::kPink);
  stop->Head = head;
  stop->Numb = Label(t, "Numb", {0, 3.8f, 0}, std::to_string(def.NumNeed));
  MarkNeed(*stop->Numb, NeedKind::Recruiters);
  eng::GameObject* full = WorldChild(t, "FullMark", {0, 3.2f, 0});
  auto* fullLabel = full->AddComponent<eng::render::TextMesh>();
  fullLabel->text = "FULL";
  fullLabel->minScreenHeight = kLabelScreenHeight;
  fullLabel->priority = kStateRank;
  full->SetActive(false);
  stop->FullMark = full;
  stop->anim = AddOpeningAnimator(anchor, BusStop::kUnlockState, BusStop::kRevealEvent);
  // The stop's opening zone shares the anchor with the trigger added above. A dorm has no trigger
  // on its anchor; its zones are separate objects.
  anchor.AddComponent<OpeningZone>(*stop, openings, models.tutorial);
  return stop;
}

Dorm* AttachDorm(eng::GameObject& anchor, const DormDef& def, GameModels& models) {
  if (auto* existing = anchor.GetComponent<Dorm>()) return existing;
  Scale(anchor);
  eng::Transform& t = anchor.transform();
  auto* dorm = anchor.AddComponent<Dorm>(models.hiring);
  dorm->idx = def.idx;
  // Both fields take the same number and must stay equal.
  dorm->DormIdx = def.idx;
  dorm->NumNeed = def.NumNeed;
  eng::GameObject* model = WorldChild(t, "DormSelf");
  eng::render::MakeBox(&model->transform(), {5.0f, 3.0f, 4.0f}, {0.85f, 0.8f, 0.75f, 1.0f}, {0, 1.5f, 0});
  eng::render::MakeBox(&model->transform(), {5.4f, 0.3f, 4.4f}, {0.7f, 0.3f, 0.3f, 1.0f}, {0, 3.15f, 0});
  dorm->DormSelf = model;
  eng::GameObject* deco = WorldChild(t, "Charact");
  eng::render::MakeBox(&deco->transform(), {0.4f, 0.4f, 0.05f}, {0.2f, 0.7f, 0.3f, 1.0f}, {0, 2.5f, -2.05f});
  dorm->Charact = deco;
  eng::GameObject* mark = WorldChild(t, "Unlock", {0, 1.0f, -3.0f});
  eng::render::MakeBox(&mark->transform(), {1.2f, 0.02f, 1.2f}, kMarkColor);
  dorm->Unlock = mark;
  // The need shows with the locked marker only, not above a dorm still waiting for its turn or already built.
  dorm->Num = Label(mark->transform(), "Num", {0, 1.0f, 0}, std::to_string(def.NumNeed));
  // The marker's world scale is 1, so the label's offset adds to the marker's: 1.0 + 1.0 puts the
  // text 2.0 above the dorm's origin.
  MarkNeed(*dorm->Num, NeedKind::Guards);
  dorm->EnterPath = &WorldChild(t, "EnterPath", def.enterPath)->transform();
  dorm->ExitPath = &WorldChild(t, "ExitPath", def.exitPath)->transform();
  // The spots keep the order of the def, one transform for each. The limit of kMaxDormSpots is
  // applied when content is read, not here.
  for (const glm::vec3& spot : def.spots) dorm->Shapes.push_back(&WorldChild(t, "Shape", spot)->transform());

  const glm::vec3 floor{def.zoneSize.x, 0.02f, def.zoneSize.z};
  // Unlike the visible parts, the zone objects keep the anchor's scale, so positions are divided
  // by kPlaceScale: an x of -2.0 becomes -0.04, which the scale of 50 turns back into -2.0.
  eng::GameObject* enter = eng::CreateGameObject("DormEnterZone", &t);
  enter->transform().setLocalPosition(def.enterZone / kPlaceScale);
  Trigger(*enter, def.zoneSize);
  // The floor goes under a WorldChild because the zone itself is still scaled by 50.
  eng::render::MakeBox(&WorldChild(enter->transform(), "Floor")->transform(), floor, kZoneColor);
  auto* enterZone = enter->AddComponent<DormEnterZone>(models.tutorial);
  enterZone->Text = Label(enter->transform(), "Count", {0, 2.2f, 0}, "0/7");
  dorm->enterZone = enterZone;

  eng::GameObject* exit = eng::CreateGameObject("DormExitZone", &t);
  exit->transform().setLocalPosition(def.exitZone / kPlaceScale);
  Trigger(*exit, def.zoneSize);
  eng::render::MakeBox(&WorldChild(exit->transform(), "Floor")->transform(), floor, kZoneColor);
  auto* exitZone = exit->AddComponent<DormExitZone>(models.tutorial);
  eng::GameObject* warning = WorldChild(exit->transform(), "warning", {0, 2.4f, 0});
  eng::render::MakeBox(&warning->transform(), {0.4f, 0.4f, 0.4f}, kWarnColor);
  exitZone->warning = warning;
  // The warning starts hidden; the exit zone gets it through the field set above.
  warning->SetActive(false);
  dorm->exitZone = exitZone;
  dorm->anim = AddOpeningAnimator(anchor, Dorm::kUnlockState, Dorm::kRevealEvent);
  return dorm;
}

// The anchor is not scaled here. The trigger allows for an anchor's scale but the floor mark does
// not, so the two match only on an anchor of scale 1.
JobSection* AttachHireSpot(eng::GameObject& anchor, glm::vec3 size, Tutorial& tutorial, HirePanelDoor& door) {
  if (auto* existing = anchor.GetComponent<JobSection>()) return existing;
  Trigger(anchor, size);
  eng::render::MakeBox(&anchor.transform(), {size.x, 0.03f, size.z}, eng::render::palette::kPink);
  return anchor.AddComponent<JobSection>(tutorial, door);
}

// The callbacks keep references, so openings, models, door and upgrades must outlive the map and
// every copy of it. An entry already stored under one of these names is replaced.
void AddCrowdBuilders(std::map<std::string, AnchorBuilder>& builders, IslandOpenings& openings, GameModels& models,
                      HirePanelDoor& door, const Upgrades& upgrades) {
  builders["busStops"] = [&openings, &upgrades, &models](eng::GameObject& anchor, const AnchorDef& def) {
    AttachStopAnchor(anchor, def, openings, upgrades, models);
  };
  builders["dorms"] = [&models](eng::GameObject& anchor, const AnchorDef& def) {
    AttachDormAnchor(anchor, def, models);
  };
  builders["hireSpot"] = [&models, &door](eng::GameObject& anchor, const AnchorDef& def) {
    AttachHireSpot(anchor, def.size, models.tutorial, door);
  };
}

}  // namespace GGame
