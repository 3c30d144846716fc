/*
 * Builds a playable room, a money table or a VIP onto an anchor from the values its ContentAnchor
 * carries. A room builder adds the game component, sets its slot and need, lets BuildShell add the
 * frame, marker, entrance and animator, then places the seats or glass of its own game. AttachRoom
 * picks that builder by name prefix from one shared list, which RegisterRoomKind can change. A VIP
 * looks up its table, and the table's entry names the room that lists the VIP, so an island's
 * rooms and tables must be built before its VIPs.
 */
#include "prefabs/RoomPrefabs.h"

#include <memory>
#include <spdlog/spdlog.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Figure.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"
#include "game/core/ContentAnchor.h"
#include "game/core/LabelRank.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/VipPerson.h"
#include "prefabs/CashPrefab.h"
#include "prefabs/CrowdPlacePrefabs.h"
#include "prefabs/NeedLabel.h"
#include "prefabs/OpeningAnimator.h"
#include "game/rooms/BridgeGame.h"
#include "game/rooms/DalgonaRoom.h"
#include "game/rooms/Doll.h"
#include "game/rooms/FirePoints.h"
#include "game/rooms/GlassPane.h"
#include "game/rooms/GlassRound.h"
#include "game/rooms/WoodenGame.h"
#include "game/rooms/WoodenRoomEnter.h"

namespace GGame {

namespace {

using eng::render::MakeBox;
using eng::render::MakeShape;
using eng::render::ShapeDef;
namespace palette = eng::render::palette;

// Room frame: the entrance faces +z (-z for the bridge, whose glass runs along the world's forward direction).
constexpr float kRoomWidth = 9.0f;
// The frame is centred on the anchor, so the depth runs from z -5 to 5 and an entrance stands at
// one of those ends.
constexpr float kRoomDepth = 10.0f;
constexpr float kWallHeight = 2.2f;
/// Red-light spots are scaled so a contestant starts 4 units in front of its spot and ends 0.96 from it.
constexpr float kRedLightSpotScale = 16.0f;
// What fits a room: more would overlap and only cost objects (a layout asking for a million hangs the start).
constexpr int kMaxRoomSpots = 24;
constexpr int kMaxRoomRows = 6;
// Limits the glass rows of a lane; a bridge makes two lanes with two panes per row, so 24 rows
// already mean 96 panes.
constexpr int kMaxGlassRows = 24;
/// The table's stack slots are laid out in fiftieths of a unit, like the queues.
constexpr float kTableHeight = 0.9f;
constexpr glm::vec3 kTableTrigger{0.09f, 0.02f, 0.06f};
// Trigger sizes are given before kPlaceScale is applied. At a scale of fifty, 0.22 by 0.06 becomes
// 11 by 3, the size of the pad drawn for the zone, so change the two together.
constexpr glm::vec3 kZoneTrigger{0.22f, 0.02f, 0.06f};
constexpr glm::vec4 kZoneText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kLockedColor{0.3f, 0.3f, 0.35f, 0.8f};

/// A child that undoes its parent's scale, so looks under a scaled object are sized in world units.
eng::Transform* Unscaled(eng::Transform& parent, const std::string& name) {
  eng::GameObject* child = eng::CreateGameObject(name, &parent);
  // A parent scaled to 50 gives the child 0.02. The parent's scale must be set before this call
  // and have no zero component, since the value is worked out once and does not follow later
  // changes.
  child->transform().setLocalScale(glm::vec3(1.0f) / parent.lossyScale());
  return &child->transform();
}

// An empty object that only marks a place; the position is local, so it moves and scales with the
// parent.
eng::Transform* Point(eng::Transform& parent, const std::string& name, glm::vec3 local) {
  eng::GameObject* point = eng::CreateGameObject(name, &parent);
  point->transform().setLocalPosition(local);
  return &point->transform();
}

eng::render::TextMesh* Label(eng::Transform& parent, const std::string& name, glm::vec3 local, std::string text,
                             glm::vec4 color, float size) {
  eng::GameObject* object = eng::CreateGameObject(name, &parent);
  object->transform().setLocalPosition(local);
  auto* label = object->AddComponent<eng::render::TextMesh>();
  label->text = std::move(text);
  label->color = color;
  label->characterSize = size;
  // The general minimum height; MarkNeed replaces it on labels that show a need.
  label->minScreenHeight = kLabelScreenHeight;
  return label;
}

}  // namespace

// The room's idx and NumNeed must be set before this call, because the marker's label prints
// NumNeed here and the animator takes its state name from the room. The entrance is given as a
// signed z, and everything else is placed from it.
void BuildShell(GameRoom& room, glm::vec4 wallColor, float entranceZ, GameModels& models) {
  eng::Transform& root = room.transform();
  // The outward direction at the entrance. With entranceZ 5 the back wall is at -5, the guards at
  // 5.6, the zone at 7.2 and the path point at 3.8; with -5 all the signs turn round.
  const float side = entranceZ > 0 ? 1.0f : -1.0f;

  eng::GameObject* model = eng::CreateGameObject("WoodenSelf", &root);
  MakeShape(&model->transform(), {.shape = eng::render::Shape::Plane,
                                  .size = {kRoomWidth, 1, kRoomDepth},
                                  .color = palette::kSand,
                                  .position = {0, 0.02f, 0},
                                  .name = "Floor"});
  MakeBox(&model->transform(), {kRoomWidth, kWallHeight, 0.3f}, wallColor,
          {0, kWallHeight / 2, -side * kRoomDepth / 2});
  for (float x : {-kRoomWidth / 2, kRoomWidth / 2})
    MakeBox(&model->transform(), {0.3f, kWallHeight, kRoomDepth}, wallColor, {x, kWallHeight / 2, 0});
  // Two pieces 3 wide, centred at x -3 and 3, cover -4.5 to -1.5 and 1.5 to 4.5, which leaves a
  // doorway 3 wide in the middle.
  for (float x : {-kRoomWidth / 3, kRoomWidth / 3})
    MakeBox(&model->transform(), {kRoomWidth / 3, kWallHeight, 0.3f}, wallColor, {x, kWallHeight / 2, entranceZ});
  // The room keeps the frame as one object, so it can be shown or hidden whole, with whatever a
  // game later hangs under it.
  room.WoodenSelf = model;

  eng::GameObject* characters = eng::CreateGameObject("Characters", &root);
  for (float x : {-2.0f, 2.0f}) {
    eng::GameObject* guard = eng::CreateGameObject("Guard", &characters->transform());
    guard->transform().setLocalPosition({x, 0, entranceZ + side * 0.6f});
    guard->AddComponent<eng::render::Figure>()->look = eng::render::FigureLook::Guard;
  }
  room.Characters = characters;

  eng::GameObject* marker = eng::CreateGameObject("Unlock", &root);
  MakeShape(&marker->transform(), {.shape = eng::render::Shape::Disc,
                                   .size = {3, 1, 3},
                                   .color = kLockedColor,
                                   .position = {0, 0.03f, 0},
                                   .name = "Pad"});
  room.Num = Label(marker->transform(), "Num", {0, 0.8f, 0}, std::to_string(room.NumNeed), palette::kPink, 1.2f);
  // Must follow Label, whose minimum height it overrides, and needs the label to sit on an object
  // already.
  MarkNeed(*room.Num, NeedKind::Guards);
  // Hidden from the start but fully built, so that an unlock zone can be attached under it and the
  // room can show it when needed.
  marker->SetActive(false);
  room.Unlock = marker;

  eng::GameObject* money = eng::CreateGameObject("MoneyStack", &root);
  money->transform().setLocalPosition({kRoomWidth / 2 - 1, kWallHeight + 0.6f, entranceZ});
  MakeBox(&money->transform(), {1.2f, 0.5f, 0.6f}, palette::kCash);
  Label(money->transform(), "Sign", {0, 0.6f, 0}, "$", palette::kGold, 0.8f);
  money->SetActive(false);
  room.MoneyStack = money;

  eng::GameObject* zone = eng::CreateGameObject("EnterZone", &root);
  // The zone lies 2.2 units outside the doorway, clear of the two guards at 0.6.
  zone->transform().setLocalPosition({0, 0, entranceZ + side * 2.2f});
  zone->transform().setLocalScale(glm::vec3(kPlaceScale));
  auto* trigger = zone->AddComponent<eng::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = kZoneTrigger;
  // Made after the zone got its scale, because the pad and the count label are sized in world
  // units.
  eng::Transform* zoneLook = Unscaled(zone->transform(), "Look");
  MakeShape(zoneLook, {.shape = eng::render::Shape::Plane,
                       .size = {11, 1, 3},
                       .color = {0.9f, 0.9f, 0.95f, 0.6f},
                       .position = {0, 0.03f, 0},
                       .name = "Pad"});
  auto* enter = zone->AddComponent<WoodenRoomEnter>(models.tutorial);
  enter->Text = Label(*zoneLook, "Count", {0, 2.4f, 0}, "0/10", kZoneText, 0.8f);
  // Lane later reads this zone for its glass, so the shell has to be complete before any lanes are
  // built.
  room.enterZone = enter;

  room.EnterPath = Point(root, "EnterPath", {0, 0, entranceZ - side * 1.2f});
  // The animator sits on the room's root, next to the game component, and raises the event that
  // shows the room's parts when the unlock state starts.
  room.anim = AddOpeningAnimator(root.gameObject(), room.UnlockState(), GameRoom::kShowPartsEvent);
}

namespace {

/// A seat: a scaled, childless object with its FirePoint; the muzzle it is shot from stands apart.
eng::Transform* Spot(eng::Transform& room, int i, glm::vec3 at, float scale, glm::vec3 muzzleAt) {
  // The spot and its muzzle are both children of the room. Were the muzzle under the spot, the
  // spot's scale would stretch its offset, up to 16 times in the red-light room.
  eng::GameObject* spot = eng::CreateGameObject("Spot" + std::to_string(i), &room);
  spot->transform().setLocalPosition(at);
  spot->transform().setLocalScale(glm::vec3(scale));
  auto* fire = spot->AddComponent<FirePoint>();
  fire->point = Point(room, "Muzzle" + std::to_string(i), muzzleAt);
  // Looks the room up on the anchor, so the game component must have been added before the first
  // spot is made.
  auto* owner = room.gameObject().GetComponent<GameRoom>();
  fire->room = owner;
  return &spot->transform();
}

// The game component goes on first, then its values, then the shell, since the shell reads those
// values and the spots look up the component.
void BuildWooden(eng::GameObject& anchor, const ContentAnchor& values, GameModels& models) {
  auto* room = anchor.AddComponent<WoodenGame>(models.hiring);
  room->idx = values.Int("slot", 1);
  room->NumNeed = values.Int("NumNeed", room->NumNeed);
  BuildShell(*room, palette::kPink, kRoomDepth / 2, models);
  eng::Transform& root = anchor.transform();
  eng::GameObject* points = eng::CreateGameObject("FirePoints", &root);
  points->AddComponent<FirePoints>();
  const int spots = values.Count("spots", 6, 1, kMaxRoomSpots);
  // Six spots stand 7 / 5 = 1.4 apart, from x -3.5 to 3.5. The max keeps a single spot from
  // dividing by zero; it then stands at -3.5.
  const float spacing = (kRoomWidth - 2.0f) / static_cast<float>(std::max(spots - 1, 1));
  for (int i = 0; i < spots; ++i) {
    const float x = -(kRoomWidth - 2.0f) / 2 + spacing * static_cast<float>(i);
    // The muzzle's x is drawn in to 0.3 of the spot's, so shots come from a narrow group high up
    // near the back wall: a spot at 3.5 is shot from 1.05.
    room->Shapes.push_back(Spot(root, i, {x, 0, -3.0f}, kRedLightSpotScale, {x * 0.3f, 4.0f, -4.6f}));
  }
  // The start and finish lines follow from the spots at z -3: contestants start 4 in front, at z
  // 1, and end 0.96 in front, at -2.04. Moving the spots or changing their scale means moving both
  // lines.
  MakeBox(&root, {kRoomWidth - 0.6f, 0.03f, 0.15f}, {1, 1, 1, 1}, {0, 0.04f, 1.0f});
  MakeBox(&root, {kRoomWidth - 0.6f, 0.03f, 0.15f}, {0.9f, 0.1f, 0.1f, 1}, {0, 0.04f, -2.0f});
  eng::GameObject* dollObject = eng::CreateGameObject("Doll", &root);
  dollObject->transform().setLocalPosition({0, 0, -4.3f});
  dollObject->transform().setLocalScale(glm::vec3(2.0f));
  dollObject->transform().setLocalEulerAngles({0, 180, 0});
  dollObject->AddComponent<eng::render::Figure>()->look = eng::render::FigureLook::Doll;
  auto* doll = dollObject->AddComponent<Doll>();
  // Doll and room point at each other, so both links have to be set before either is used.
  doll->wooden = room;
  room->doll = doll;
}

// One builder serves two looks: the slot number decides between cookies and marbles, so idx is
// read before the wall colour is chosen.
void BuildDalgona(eng::GameObject& anchor, const ContentAnchor& values, GameModels& models) {
  auto* room = anchor.AddComponent<DalgonaRoom>(models.hiring);
  room->idx = values.Int("slot", 1);
  room->NumNeed = values.Int("NumNeed", room->NumNeed);
  const bool marble = room->idx == DalgonaRoom::kMarbleIdx;
  BuildShell(*room, marble ? palette::kWood : palette::kTracksuit, kRoomDepth / 2, models);
  eng::Transform& root = anchor.transform();
  const int columns = values.Count("columns", 3, 1, kMaxRoomRows);
  const int rows = values.Count("rows", 2, 1, kMaxRoomRows);
  // Runs on across the rows, so spot names stay unique and match the order in Shapes: with three
  // columns, the second row starts at Spot3.
  int i = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++i) {
      // Columns are centred on the room and rows go back from the entrance. Three columns stand at
      // x -2.4, 0 and 2.4; two rows stand at z -1 and -3.4.
      const glm::vec3 at{(static_cast<float>(c) - (columns - 1) / 2.0f) * 2.4f, 0,
                         -1.0f - 2.4f * static_cast<float>(r)};
      room->Shapes.push_back(Spot(root, i, at, 1.0f, {at.x, 3.5f, -kRoomDepth / 2 + 0.5f}));
      // The cookie (or the marbles) each contestant sits in front of; beside the spot, which stays childless.
      MakeShape(&root, {.shape = eng::render::Shape::Disc,
                        .size = {0.5f, 1, 0.5f},
                        .color = marble ? palette::kSea : palette::kGold,
                        .position = at + glm::vec3(0, 0.05f, -0.6f),
                        .name = "Cookie"});
    }
  }
}

// Fills the caller's ladder and both glass rows for one lane centred at x. BuildShell must have
// run, as the room's frame and entrance zone are used here.
void Lane(BridgeGame& room, float x, std::vector<eng::Ref<eng::Transform>>& ladder,
          std::vector<eng::Ref<eng::Transform>>& left, std::vector<eng::Ref<eng::Transform>>& right, int panes) {
  // Ladders and glass belong to the model, so they appear and hide with it.
  eng::Transform& root = room.WoodenSelf->transform();
  constexpr float kGlassHeight = 2.5f;
  // Foot first, then top: the climb leads from the floor near the entrance up to the height of the
  // glass.
  ladder = {Point(root, "LadderFoot", {x, 0, -3.6f}), Point(root, "LadderTop", {x, kGlassHeight, -3.0f})};
  MakeBox(&root, {0.8f, kGlassHeight, 0.2f}, palette::kWood, {x, kGlassHeight / 2, -3.3f});
  for (int k = 0; k < panes; ++k) {
    // Rows lead away from the entrance in steps of 1.6: five rows stand at z -1.8, -0.2, 1.4, 3.0
    // and 4.6.
    const float z = -1.8f + 1.6f * static_cast<float>(k);
    // Each step adds one pane to either side, so the same index in left and right names the two
    // panes of one row.
    for (auto [dx, row] : {std::pair{-0.6f, &left}, std::pair{0.6f, &right}}) {
      eng::Transform* glass = Point(root, "Glass", {x + dx, kGlassHeight, z});
      glass->gameObject().AddComponent<GlassPane>()->crowd = &room.enterZone->transform();
      row->push_back(glass);
    }
  }
}

void BuildBridge(eng::GameObject& anchor, const ContentAnchor& values, GameModels& models) {
  auto* room = anchor.AddComponent<BridgeGame>(models.hiring);
  room->idx = values.Int("slot", 1);
  room->NumNeed = values.Int("NumNeed", room->NumNeed);
  // The only room here with a negative entrance, which puts the doorway at z -5 and lets the glass
  // run towards +z.
  BuildShell(*room, palette::kSea, -kRoomDepth / 2, models);
  // The lower limit is one more than the lucky landings, so even the shortest bridge has a row
  // beyond them. Both lanes get the same number of rows.
  const int panes = values.Count("glassRows", 5, GlassRound::kLuckyLandings + 1, kMaxGlassRows);
  Lane(*room, -2.0f, room->LeftLadderPoint, room->LeftRowLeft, room->LeftRowRight, panes);
  Lane(*room, 2.0f, room->RightLadderPoint, room->RightRowLeft, room->RightRowRight, panes);
}

// Top and legs hang on the unscaled anchor; trigger and MoneyTable share a scaled child, so the
// scale does not touch the furniture. The links, wallet and upgrades are passed by reference and
// must outlive the table.
void BuildTable(eng::GameObject& anchor, const ContentAnchor& values, int island, TableLinks& links, Wallet& wallet,
                Upgrades& upgrades, GameModels& models) {
  eng::Transform& root = anchor.transform();
  MakeShape(&root, {.shape = eng::render::Shape::RoundedSlab,
                    .size = {4.0f, 0.2f, 2.6f},
                    .color = palette::kWood,
                    .position = {0, kTableHeight - 0.1f, 0},
                    .castShadow = true,
                    .name = "Top"});
  // Legs 0.7 high, centred at 0.35, end at 0.7, just where the slab begins; the slab then reaches
  // up to kTableHeight.
  for (float x : {-1.7f, 1.7f})
    for (float z : {-1.1f, 1.1f}) MakeBox(&root, {0.2f, kTableHeight - 0.2f, 0.2f}, palette::kWood, {x, 0.35f, z});
  // AttachMoneyTable and WireVip find the table by this child's name, so renaming it would allow
  // second tables and leave VIPs without one.
  eng::GameObject* tableObject = eng::CreateGameObject("Table", &root);
  tableObject->transform().setLocalPosition({0, kTableHeight, 0});
  tableObject->transform().setLocalScale(glm::vec3(kPlaceScale));
  auto* trigger = tableObject->AddComponent<eng::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = kTableTrigger;
  auto* table = tableObject->AddComponent<MoneyTable>(links, wallet, upgrades, models.tutorial, models.hiring);
  table->cash = CreateCash;
  table->Cashcount = values.Int("Cashcount", 5);
  table->num = values.Int("num", 0);
  // Unless the layout says otherwise, the table takes its island's zero-based index: island 1
  // gives 0.
  table->IsNum = values.Int("IsNum", island - 1);
  table->First = values.values.value("First", false);
  table->text = Label(root, "Total", {0, 2.6f, 0}, "$0", palette::kGold, 0.9f);
}

// Builds the seated figure with its label and two hidden effects, but leaves the table and room
// links to WireVip.
VipPerson* BuildVip(eng::GameObject& anchor, Tutorial& tutorial) {
  eng::GameObject* seat = eng::CreateGameObject("Seat", &anchor.transform());
  seat->transform().setLocalScale(glm::vec3(kPlaceScale));
  // Scaling the seat first and undoing it here keeps the seat's scale for placement while the
  // figure, label and effects use world units.
  eng::Transform* look = Unscaled(seat->transform(), "Vip");
  look->gameObject().AddComponent<eng::render::Figure>()->look = eng::render::FigureLook::Vip;
  MakeBox(look, {1.0f, 0.5f, 1.0f}, palette::kGold, {0, 0.25f, -0.3f});
  auto* vip = look->gameObject().AddComponent<VipPerson>(tutorial);
  vip->Cash = CreateCash;
  vip->text = Label(*look, "Plus", {0, 2.4f, 0}, "", palette::kGold, 0.7f);
  eng::GameObject* fly = eng::CreateGameObject("CashFly", look);
  MakeShape(&fly->transform(), {.shape = eng::render::Shape::Cone,
                                .size = {0.6f, 0.6f, 0.6f},
                                .color = palette::kCash,
                                .position = {0, 2.0f, 0},
                                .emissive = 0.6f,
                                .name = "Bills"});
  // The effects start inactive and are handed to the VIP below, which can then switch them on.
  fly->SetActive(false);
  eng::GameObject* confetti = eng::CreateGameObject("ConfettiDirectionalRainbow", look);
  MakeShape(&confetti->transform(), {.shape = eng::render::Shape::Sphere,
                                     .size = {0.8f, 0.8f, 0.8f},
                                     .color = palette::kPink,
                                     .position = {0, 2.6f, 0},
                                     .emissive = 0.8f,
                                     .name = "Burst"});
  confetti->SetActive(false);
  vip->CashFly = fly;
  vip->ConfettiDirectionalRainbow = confetti;
  return vip;
}

// Reads just the last character, so an island's name must end in its single digit: a name ending
// in 3 gives 3. An empty name, or a result below 1, gives 1.
int IslandNumber(const eng::Transform& island) {
  const std::string& name = island.gameObject().name;
  return name.empty() ? 1 : std::max(1, name.back() - '0');
}

/// Points a VIP at the table its entry names and lists it with the room that table serves. A name that finds
/// nothing is reported with the entry; the VIP then stands without paying.
void WireVip(VipPerson& vip, eng::Transform& island, const ContentAnchor& values, const std::string& entry) {
  // A table value of 2 leads to the anchor moneyTables/MoneyTable2, so the number must match the
  // anchor's name, not its place in the list.
  const std::string tableName = "MoneyTable" + std::to_string(values.Int("table", 0));
  const eng::Transform* tableAnchor = island.Find(std::string("moneyTables/") + tableName);
  // Looks for the built table rather than the anchor alone; an anchor whose table has not been
  // built yet counts as no table.
  eng::Transform* tableObject = tableAnchor ? tableAnchor->Find("Table") : nullptr;
  if (!tableObject) {
    spdlog::error("{}: {} names no money table ({}); it will not pay", island.gameObject().name, entry, tableName);
    return;
  }
  vip.MoneyTable = tableObject->gameObject().GetComponent<MoneyTable>();
  const ContentAnchor* tableValues = tableAnchor->gameObject().GetComponent<ContentAnchor>();
  // The room's name comes from the table's entry, not the VIP's, so VIPs at one table end up with
  // the same room.
  const std::string roomName = tableValues ? tableValues->values.value("room", std::string()) : std::string();
  const eng::Transform* roomAnchor = island.Find("rooms/" + roomName);
  // The name is checked as well as the anchor, so a table without a room entry is reported below
  // instead of being matched to something by chance.
  GameRoom* room = roomAnchor && !roomName.empty() ? roomAnchor->gameObject().GetComponent<GameRoom>() : nullptr;
  if (!room) {
    spdlog::error("{}: {} serves no room (\"room\": \"{}\"); its VIPs will not pay", island.gameObject().name,
                  tableName, roomName);
    return;
  }
  room->vipPeople.push_back(&vip);
}

/// The island root an anchor stands on (anchor -> its list -> island).
eng::Transform& IslandOf(eng::GameObject& anchor) {
  // An anchor with fewer than two levels above it stands in for its own island, so callers get a
  // valid transform either way.
  eng::Transform* list = anchor.transform().parent();
  eng::Transform* island = list ? list->parent() : nullptr;
  return island ? *island : anchor.transform();
}

/// The room kinds by anchor name prefix, in the order they are tried.
std::vector<std::pair<std::string, RoomBuilder>>& RoomKinds() {
  // Made on first use, so a kind can be registered at any time, even before the first room is
  // built.
  static std::vector<std::pair<std::string, RoomBuilder>> kinds{
      {"WoodenGame", BuildWooden}, {"DalgonaRoom", BuildDalgona}, {"BridgeGame", BuildBridge}};
  return kinds;
}

}  // namespace

// A known prefix gets the new builder in its old place; a new one goes to the end. As the first
// match wins, a new prefix that begins with a known one, such as WoodenGameNight after WoodenGame,
// is never reached. Rooms already built keep what they have.
void RegisterRoomKind(const std::string& prefix, RoomBuilder build) {
  auto& kinds = RoomKinds();
  for (auto& [known, builder] : kinds)
    if (known == prefix) {
      builder = build;
      return;
    }
  kinds.emplace_back(prefix, build);
}

// Safe to repeat: an anchor that already has a room is left alone, as is one without values.
void AttachRoom(eng::GameObject& anchor, GameModels& models) {
  const ContentAnchor* values = anchor.GetComponent<ContentAnchor>();
  if (!values || anchor.GetComponent<GameRoom>()) return;
  // Matching by prefix lets the layout number its rooms: WoodenGame2 still gets the WoodenGame
  // builder.
  for (const auto& [prefix, build] : RoomKinds())
    if (anchor.name.starts_with(prefix)) {
      build(anchor, *values, models);
      return;
    }
  spdlog::error("{}: room {} is of no known kind; left empty", IslandOf(anchor).gameObject().name, anchor.name);
}

void AttachMoneyTable(eng::GameObject& anchor, TableLinks& links, Wallet& wallet, Upgrades& upgrades,
                      GameModels& models) {
  const ContentAnchor* values = anchor.GetComponent<ContentAnchor>();
  // The Table child marks the anchor as done, so a second call does not build another table on
  // top.
  if (!values || anchor.transform().Find("Table")) return;
  BuildTable(anchor, *values, IslandNumber(IslandOf(anchor)), links, wallet, upgrades, models);
}

void AttachVip(eng::GameObject& anchor, GameModels& models) {
  const ContentAnchor* values = anchor.GetComponent<ContentAnchor>();
  if (!values || anchor.GetComponentInChildren<VipPerson>(true)) return;
  // The VIP is built before it is wired, so a bad entry still leaves a visible figure, only one
  // that no room lists.
  WireVip(*BuildVip(anchor, models.tutorial), IslandOf(anchor), *values, anchor.name);
}

// The builders capture the models, tables, wallet and upgrades by reference, so these must live as
// long as the map is used. They ignore the AnchorDef, because the values are read from the
// ContentAnchor on the object.
void AddRoomBuilders(std::map<std::string, AnchorBuilder>& builders, GameModels& models, TableLinks& tables,
                     Wallet& wallet, Upgrades& upgrades) {
  builders["rooms"] = [&models](eng::GameObject& anchor, const AnchorDef&) { AttachRoom(anchor, models); };
  builders["moneyTables"] = [&tables, &wallet, &upgrades, &models](eng::GameObject& anchor, const AnchorDef&) {
    AttachMoneyTable(anchor, tables, wallet, upgrades, models);
  };
  builders["vips"] = [&models](eng::GameObject& anchor, const AnchorDef&) { AttachVip(anchor, models); };
}

}  // namespace GGame
