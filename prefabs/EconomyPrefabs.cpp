/*
 * Fits the islands with what the player pays for and travels through, and builds the guide line,
 * coin counter and crossing popup. AddEconomyBuilders registers the callbacks that turn gate and
 * port anchors into components. AttachIsland has to run after the anchors are built, because it
 * finds stops, dorms, rooms and ports by group and name and passes over those it does not find.
 * The islands it returns can then go to AttachIslandMan. Content numbers islands from 1 while the
 * components count from 0, so the conversions are made here.
 */
#include "prefabs/EconomyPrefabs.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ContentAnchor.h"
#include "game/core/GamePlay.h"
#include "game/core/Progression.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/OpeningZone.h"
#include "game/economy/CoinUI.h"
#include "game/economy/GuideManager.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/LineCtrler.h"
#include "game/economy/TravelGate.h"
#include "game/economy/UnlockPort.h"
#include "prefabs/NeedLabel.h"
#include "game/rooms/DalgonaRoom.h"
#include "game/rooms/GameRoom.h"
#include "ui/NextIslandUI.h"
#include "ui/SpriteArt.h"
#include "ui/UIElements.h"

namespace GGame {
namespace {

constexpr float kPortPriceSize = 1.0f;    // world height of a port part's price
constexpr float kCrossingReach = 420.0f;  // canvas units either side of the centre the crossing's boat sails

namespace palette = eng::render::palette;
using eng::render::MakeBox;

constexpr glm::vec3 kZoneSize{3.0f, 2.0f, 3.0f};
constexpr glm::vec4 kPayColor{0.95f, 0.76f, 0.2f, 0.5f};
constexpr glm::vec4 kGateColor{0.4f, 0.85f, 1.0f, 0.45f};
constexpr glm::vec4 kCardColor{0.05f, 0.1f, 0.2f, 0.85f};
constexpr glm::vec4 kLineColor{1.0f, 0.85f, 0.2f, 0.9f};

// The box is raised by half its height so that it stands on the object's origin: a height of 2
// covers 0 to 2. The size is in the object's own units and is not corrected for scale, so it
// equals world units only where the scale is 1.
void Trigger(eng::GameObject& object, glm::vec3 size) {
  auto* box = object.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  box->center = {0.0f, size.y / 2, 0.0f};
}

// The controller rests in a looping Idle, so the named state and its events run only once
// something plays that state.
std::shared_ptr<const eng::AnimatorController> OneShot(const char* state, float length,
                                                       std::vector<eng::AnimationEvent> events = {}) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->name = state;
  c->states = {{.name = "Idle", .loop = true}, {.name = state, .length = length, .events = std::move(events)}};
  c->defaultState = "Idle";
  return c;
}

// Only direct children of the group are listed. A missing group gives an empty list, so callers
// need no check of their own.
std::vector<eng::GameObject*> Group(eng::Transform& island, const char* name) {
  std::vector<eng::GameObject*> out;
  if (eng::Transform* group = island.Find(name))
    for (eng::Transform* child : group->children()) out.push_back(&child->gameObject());
  return out;
}

// Searches depth first: a child is tested before its descendants, and its whole subtree before the
// next sibling. The first match wins when names repeat, and the root itself is not tested.
eng::Transform* FindDeep(eng::Transform& root, const std::string& name) {
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name == name) return child;
    if (eng::Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

// Null when the group, the named anchor or the component on it is missing.
template <class T>
T* Building(eng::Transform& island, const char* group, const std::string& name) {
  eng::Transform* group_root = island.Find(group);
  eng::Transform* anchor = group_root ? group_root->Find(name) : nullptr;
  return anchor ? anchor->gameObject().GetComponent<T>() : nullptr;
}

// The zone sits under the marker, so it shows and hides with the building's need.
template <class Building>
void ZoneUnder(Building& building, IslandOpenings& openings, Tutorial& tutorial) {
  eng::GameObject* mark = building.Unlock.Get();
  // A building without a marker gets no payment zone.
  if (!mark) return;
  eng::GameObject* object = eng::CreateGameObject(building.gameObject().name + "Zone", &mark->transform());
  // The marker gives x and z, the building gives the height. A dorm's marker floats 1.0 above its
  // base, so taking y from it would lift the trigger off the ground.
  object->transform().setPosition(
      {mark->transform().position().x, building.transform().position().y, mark->transform().position().z});
  Trigger(*object, kZoneSize);
  object->AddComponent<OpeningZone>(building, openings, tutorial);
}

void SortWalls(Island& island, eng::Transform& root) {
  for (eng::GameObject* wall : Group(root, "walls")) {
    const ContentAnchor* values = wall->GetComponent<ContentAnchor>();
    auto* box = wall->GetComponent<eng::BoxCollider>();
    // A wall needs both its content values, which say when it opens, and a collider to be listed.
    if (!values || !box) continue;
    const std::string opensAt = values->values.value("opensAt", std::string());
    // A wall with another value, or with none, joins neither list and is left as it is.
    if (opensAt == "way") island.boxes.push_back(box);
    if (opensAt == "port") island.portWalls.push_back(box);
  }
}

// Content counts islands from 1 and the gate from 0: "to": 3 gives index 2, and a missing "to"
// gives index 0.
void BuildGate(eng::GameObject& anchor, const AnchorDef& def, Hiring& hiring) {
  AttachGate(anchor, def.values.value("to", 1) - 1, def.values.value("back", false), def.size, hiring);
}

}  // namespace

// Each call adds a full set of parts, so call it once for an anchor.
UnlockPort* AttachPort(eng::GameObject& anchor, int crossing, int part, glm::vec3 size, IslandOpenings& openings) {
  eng::Transform& t = anchor.transform();
  // The finished part first, the payment area second: the port shows one of them.
  eng::GameObject* finished = eng::CreateGameObject("Finished", &t);
  MakeBox(&finished->transform(), {size.x, 0.4f, size.z}, palette::kWood, {0.0f, 0.2f, 0.0f});
  eng::GameObject* pay = eng::CreateGameObject("PayArea", &t);
  // The order of these two moves matters. With a look already at index 0, the finished part takes
  // 0, the payment area then takes 1, and the look ends at 2.
  finished->transform().SetSiblingIndex(0);  // ahead of any look the anchor already carries
  pay->transform().SetSiblingIndex(1);
  MakeBox(&pay->transform(), {size.x, 0.03f, size.z}, kPayColor);
  // The price is a child of the payment area, so it disappears together with it.
  eng::GameObject* labelObject = eng::CreateGameObject("Cost", &pay->transform());
  labelObject->transform().setLocalPosition({0.0f, 1.5f, 0.0f});
  auto* label = labelObject->AddComponent<eng::render::TextMesh>();
  label->color = palette::kGold;
  label->characterSize = kPortPriceSize;
  MarkNeed(*label, NeedKind::Coins);
  // The trigger is 2.0 high whatever size.y says; only the width and depth come from the content.
  Trigger(anchor, {size.x, 2.0f, size.z});
  auto* animator = anchor.AddComponent<eng::Animator>();
  // The state is named by the port's own constant, so the name the port uses and the one in the
  // controller cannot drift apart.
  animator->SetController(OneShot(UnlockPort::kSuccState, 0.6f));
  auto* port = anchor.AddComponent<UnlockPort>(openings);
  port->UnlockLevelNum = crossing;
  port->UnlockLevelPart = part;
  port->Text = label;
  port->anim = animator;
  return port;
}

TravelGate* AttachGate(eng::GameObject& anchor, int islandIndex, bool back, glm::vec3 size, Hiring& hiring) {
  // The mark is a flat slab, while the trigger below uses the full size, height included.
  MakeBox(&anchor.transform(), {size.x, 0.05f, size.z}, kGateColor);
  Trigger(anchor, size);
  auto* gate = anchor.AddComponent<TravelGate>(hiring);
  gate->IslandNum = islandIndex;
  gate->back = back;
  return gate;
}

// Dorms and rooms must already carry their components, since anchors without one are skipped. Bus
// stops are not handled here because their zone sits on their own anchor. Each call adds new
// zones, so it should run once for an island.
void AttachUnlockZones(eng::Transform& island, IslandOpenings& openings, Tutorial& tutorial) {
  for (eng::GameObject* anchor : Group(island, "dorms"))
    if (Dorm* dorm = anchor->GetComponent<Dorm>()) ZoneUnder(*dorm, openings, tutorial);
  for (eng::GameObject* anchor : Group(island, "rooms"))
    if (auto* room = anchor->GetComponent<GameRoom>()) ZoneUnder(*room, openings, tutorial);
}

Island* AttachIsland(eng::GameObject& object, const IslandLayout& layout, IslandOpenings& openings,
                     Tutorial& tutorial) {
  eng::Transform& root = object.transform();
  auto* island = object.AddComponent<Island>(openings);
  // The layout counts from 1: island 1 gets index 0.
  island->islandIdx = layout.island - 1;
  // Start and back are offsets from the island's origin; the sums place them in the same space as
  // that origin.
  island->StartPos = layout.origin + layout.start;
  island->BackPos = layout.origin + layout.back;
  SortWalls(*island, root);
  std::vector<eng::GameObject*> bridges = Group(root, "bridges");
  // All the bridges are hidden, but only the first is handed to the island as BridgeNextIs.
  for (eng::GameObject* bridge : bridges) bridge->SetActive(false);
  if (!bridges.empty()) island->BridgeNextIs = bridges.front();
  for (eng::GameObject* part : Group(root, "portParts"))
    if (auto* port = part->GetComponent<UnlockPort>()) island->ports.push_back(port);
  // These names must match the content's anchors. On an island without such an anchor the field is
  // simply null.
  island->UnlockBustop = Building<BusStop>(root, "busStops", "BusStop2");
  island->UnlockDorm = Building<Dorm>(root, "dorms", "Dorm2");
  island->UnlockDal = Building<DalgonaRoom>(root, "rooms", "DalgonaRoom1");
  AttachUnlockZones(root, openings, tutorial);
  return island;
}

// The list keeps the order in which the caller passes the islands.
IslandMan* AttachIslandMan(eng::GameObject& root, const std::vector<Island*>& islands) {
  auto* man = root.AddComponent<IslandMan>();
  for (Island* island : islands) man->Islands.push_back(island);
  return man;
}

GuideManager* BuildGuide(eng::Transform& firstIsland, const IslandLayout& layout, Tutorial& tutorial) {
  eng::GameObject* object = eng::CreateGameObject("GuideManager", &firstIsland);
  auto* guide = object->AddComponent<GuideManager>(tutorial);
  // Every step gets a slot up front, so a step without a usable target holds null and the later
  // ones keep their index.
  guide->guides.resize(GuideManager::kStepCount);
  for (const AnchorDef& def : layout.anchors) {
    if (def.group != "guideTargets") continue;
    // A missing step reads as -1 and is skipped like one that is out of range.
    const int step = def.values.value("step", -1);
    if (step < 0 || step >= GuideManager::kStepCount) continue;
    // The target is a name looked up anywhere under the island, so the objects it refers to must
    // exist before the guide is built. Without a "target" the entry's own name is used.
    eng::Transform* target = FindDeep(firstIsland, def.values.value("target", def.name));
    // When the target is not found, the guide points at the entry's own anchor. If two entries
    // share a step, the later one wins.
    guide->guides[static_cast<size_t>(step)] = target ? target : FindDeep(firstIsland, def.name);
  }
  eng::GameObject* lineObject = eng::CreateGameObject("GuideLine", &object->transform());
  auto* line = lineObject->AddComponent<eng::render::LineRenderer>();
  line->color = kLineColor;
  lineObject->AddComponent<LineCtrler>()->lineRenderer = line;
  // The guide and the LineCtrler share this one renderer.
  guide->lineRenderer = line;
  return guide;
}

// The icon and the text are each optional: when a child is missing, its fields are left unset and
// the rest still works.
CoinUI* AttachCoinUI(eng::GameObject& pill, Wallet& wallet) {
  auto* counter = pill.AddComponent<CoinUI>(wallet);
  if (eng::Transform* icon = pill.transform().Find("Icon")) {
    counter->Icon = icon->gameObject().AddComponent<eng::Animation>();
    counter->icomimg = icon->gameObject().GetComponent<eng::ui::Image>();
    // The sprites are made at the icon's own size, so the rect must have its final sizeDelta by
    // now.
    counter->sprites = MakeSprites(CurrencyIcons(), eng::ui::RectOf(icon->gameObject()).sizeDelta);
    counter->tints = CurrencyColors();
    auto* pulse = icon->gameObject().AddComponent<eng::Animator>();
    pulse->SetController(OneShot(CoinUI::kCashGetState, 0.3f));
    // The pulse starts switched off, so it does nothing until it is enabled.
    pulse->setEnabled(false);
    counter->CoinIcon = pulse;
  }
  if (eng::Transform* text = pill.transform().Find("Text")) {
    counter->CoinNum = text->gameObject().GetComponent<eng::ui::Text>();
    counter->Num = text->gameObject().AddComponent<eng::Animation>();
    // A fixed-width box centred on the pill, so its width follows the number of digits.
    eng::ui::RectTransform& rect = eng::ui::RectOf(text->gameObject());
    rect.anchorMin.x = rect.anchorMax.x = 0.5f;
  }
  return counter;
}

// The prefab keeps a reference to travel, which must outlive it and every popup made from it.
Prefab TravelPopupPrefab(IslandTravel& travel) {
  return [&travel](eng::Transform* parent) -> eng::GameObject* {
    eng::GameObject* root = eng::CreateGameObject("NextIslandUI", parent);
    // The root stays inactive until its children, animator and NextIslandUI are all in place, so
    // the popup does not appear half built.
    root->SetActive(false);
    eng::ui::RectOf(*root).Stretch();
    // The card covers the whole canvas but takes no pointer hits, like the sea and the boat.
    MakeImage(root->transform(), "Card", Place::Stretch(), kCardColor).raycastTarget = false;
    MakeLabel(root->transform(), "Caption", Place::At({0.5f, 0.5f}, {0, 260}, {900, 200}), "Sailing...", 72,
              glm::vec4(1.0f));
    // The crossing: a boat sails over the waves from one side to the other while the islands change behind.
    eng::ui::Image& sea =
        MakeImage(root->transform(), "Sea", Place::At({0.5f, 0.5f}, {0, -160}, {1080, 260}), glm::vec4(1.0f), "waves");
    sea.raycastTarget = false;
    eng::ui::Image& boat =
        MakeImage(root->transform(), "Boat", Place::At({0.5f, 0.5f}, {-kCrossingReach, -40}, {300, 300}),
                  glm::vec4(1.0f), "boat");
    boat.raycastTarget = false;
    // The boat covers 840 canvas units, from -420 to 420. Its time includes kDesDelay, so it is
    // still sailing after the Show state has run its length.
    eng::ui::UiTweens::AnchorMove(boat.rectTransform(), {kCrossingReach, -40}, kTravelShow + NextIslandUI::kDesDelay);
    auto* animator = root->AddComponent<eng::Animator>();
    // The event's time is a fraction of the state's length, hence the division: a switch at a
    // quarter of the show would be 0.25. kTravelSwitch must not exceed kTravelShow, or the event
    // would lie past the end.
    animator->SetController(OneShot("Show", kTravelShow, {{kTravelSwitch / kTravelShow, NextIslandUI::kSwitchEvent}}));
    root->AddComponent<NextIslandUI>(travel);
    root->SetActive(true);
    // The controller starts in Idle, so without this call the Show state and its switch event
    // would not be reached.
    animator->Play("Show");
    return root;
  };
}

// The callbacks hold references to openings and hiring, which must outlive the map.
void AddEconomyBuilders(std::map<std::string, AnchorBuilder>& builders, IslandOpenings& openings, Hiring& hiring) {
  builders["gates"] = [&hiring](eng::GameObject& anchor, const AnchorDef& def) { BuildGate(anchor, def, hiring); };
  builders["portParts"] = [&openings](eng::GameObject& anchor, const AnchorDef& def) {
    // "opens" names the island by its number from 1, so 2, which is also the default, gives
    // crossing 1. "idx" is passed on unchanged.
    AttachPort(anchor, def.values.value("opens", 2) - 1, def.values.value("idx", 1), def.size, openings);
  };
}

}  // namespace GGame
