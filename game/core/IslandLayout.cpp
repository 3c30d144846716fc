/*
 * Turns an island's JSON into checked placement data, or into one error that names the offending
 * entry. ReadLayout walks the document's keys and hands each list to ReadGroup, which builds an
 * anchor per entry through ReadAnchor. The readers share no state; they pass the entry's path down
 * and throw a Problem with it at the first fault. LoadIslandLayout catches that and fills in the
 * caller's error, so a Problem does not reach callers.
 */
#include "game/core/IslandLayout.h"

#include "game/core/Content.h"
#include "game/profile/User.h"
#include <filesystem>

namespace GGame {
namespace {

constexpr int kMaxIslands = 100;

// One kind of list: its key in the file, and how its entries get their object names. A kind that
// is not numbered takes the position in the list, so reordering such a list renames its objects.
struct Group {
  const char* key;
  const char* kind;  // object name prefix
  bool numbered;     // entries carry "idx", which names the object
};

// Every list a layout may hold. Unknown keys are an error so a misspelt list is not silently dropped.
constexpr Group kGroups[] = {{"walls", "Wall", false},
                             {"bridges", "Bridge", false},
                             {"gates", "Gate", false},
                             {"hireSpot", "HireSpot", false},
                             {"upgradeBoard", "UpgradeBoard", false},
                             {"busStops", "BusStop", true},
                             {"dorms", "Dorm", true},
                             {"rooms", "", true},
                             {"moneyTables", "MoneyTable", true},
                             {"vips", "Vip", false},
                             {"portParts", "PortPart", true},
                             {"guideTargets", "GuideTarget", true}};

// Room kind in the layout -> the room's object name prefix (its class name).
constexpr std::pair<const char*, const char*> kRoomKinds[] = {
    {"Wooden", "WoodenGame"}, {"Dalgona", "DalgonaRoom"}, {"Bridge", "BridgeGame"}};

// Thrown by the readers; entry is a slash-separated path such as /walls/2/pos, and stays empty for
// the document itself.
struct Problem {
  std::string entry, what;
};

glm::vec3 ReadVec3(const nlohmann::json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw Problem{where, "expected three numbers [x, y, z]"};
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

glm::vec3 Require(const nlohmann::json& object, const char* key, const std::string& where) {
  if (!object.contains(key)) throw Problem{where + "/" + key, "missing"};
  return ReadVec3(object[key], where + "/" + key);
}

int ReadIdx(const nlohmann::json& e, const std::string& where) {
  if (!e.contains("idx") || !e["idx"].is_number_integer() || e["idx"].get<int>() < 1)
    throw Problem{where + "/idx", "expected a slot number of 1 or more"};
  return e["idx"].get<int>();
}

std::string RoomKind(const nlohmann::json& e, const std::string& where) {
  const std::string kind = e.value("kind", "");
  for (const auto& [k, prefix] : kRoomKinds)
    if (kind == k) return prefix;
  throw Problem{where + "/kind", "expected one of Wooden, Dalgona, Bridge"};
}

// Only pos is required; rot and size keep AnchorDef's defaults of 0 and 1 when the entry leaves
// them out.
AnchorDef ReadAnchor(const Group& g, const nlohmann::json& e, size_t i, const std::string& where) {
  if (!e.is_object()) throw Problem{where, "expected an object"};
  AnchorDef a;
  a.group = g.key;
  a.pos = Require(e, "pos", where);
  if (e.contains("rot")) {
    if (!e["rot"].is_number()) throw Problem{where + "/rot", "expected a yaw in degrees"};
    a.rot = e["rot"].get<float>();
  }
  if (e.contains("size")) a.size = ReadVec3(e["size"], where + "/size");
  // The rooms row has an empty kind in the table because each room's own entry decides its prefix.
  const std::string prefix = std::string(g.key) == "rooms" ? RoomKind(e, where) : g.kind;
  // The third wall (i = 2) becomes Wall3; a Dalgona room with idx 2 becomes DalgonaRoom2 wherever
  // it stands in the list.
  a.name = prefix + std::to_string(g.numbered ? ReadIdx(e, where) : static_cast<int>(i) + 1);
  a.values = e;
  // What has its own field is dropped from the copy; idx and kind stay in values.
  for (const char* placed : {"pos", "rot", "size"}) a.values.erase(placed);
  return a;
}

void ReadGroup(const Group& g, const nlohmann::json& list, IslandLayout& out) {
  const std::string where = std::string("/") + g.key;
  if (!list.is_array()) throw Problem{where, "expected a list"};
  for (size_t i = 0; i < list.size(); ++i) {
    AnchorDef a = ReadAnchor(g, list[i], i, where + "/" + std::to_string(i));
    // The search covers the anchors of earlier lists too, since names are unique per island. Two
    // bus stops with idx 1 fail here, while WoodenGame1 and DalgonaRoom1 can stand side by side.
    if (out.Find(a.name)) throw Problem{where + "/" + std::to_string(i), "a second " + a.name};
    out.anchors.push_back(std::move(a));
  }
}

const Group* FindGroup(const std::string& key) {
  for (const Group& g : kGroups)
    if (key == g.key) return &g;
  return nullptr;
}

// A colour is "#RRGGBB", "#RRGGBBAA" or, where a value between the 256 steps matters, [r, g, b] or [r, g, b, a]
// from 0 to 1.
glm::vec4 LookColor(const nlohmann::json& look, const char* key, glm::vec4 builtIn) {
  if (!look.contains(key)) return builtIn;
  const nlohmann::json& value = look[key];
  if (auto color = ParseColor(value)) return *color;
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Starts at 1 in each channel, so a list of three numbers comes out opaque.
    glm::vec4 color{1.0f};
    bool usable = true;
    for (size_t i = 0; i < value.size(); ++i) {
      // Once false it stays false, and the short circuit keeps get from being called on an entry
      // that is not a number.
      usable = usable && value[i].is_number() && value[i].get<double>() >= 0 && value[i].get<double>() <= 1;
      if (usable) color[static_cast<int>(i)] = value[i].get<float>();
    }
    if (usable) return color;
  }
  throw Problem{std::string("/look/") + key,
                "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] from 0 to 1"};
}

IslandLook ReadLook(const nlohmann::json& look) {
  if (!look.is_object()) throw Problem{"/look", "expected an object"};
  // Checked before reading, so a misspelt key fails instead of leaving the built-in value in place
  // unnoticed.
  for (const auto& [key, value] : look.items())
    if (key != "coinIcon" && key != "coinColor" && key != "ground" && key != "currency")
      throw Problem{"/look/" + key, "unknown entry"};
  IslandLook out;
  if (look.contains("coinIcon")) {
    if (!look["coinIcon"].is_string() || look["coinIcon"].get<std::string>().empty())
      throw Problem{"/look/coinIcon", "expected a sprite name"};
    out.coinIcon = look["coinIcon"].get<std::string>();
  }
  if (look.contains("currency")) {
    if (!look["currency"].is_string() || look["currency"].get<std::string>().empty())
      throw Problem{"/look/currency", "expected the currency's name"};
    out.currency = look["currency"].get<std::string>();
  }
  out.coinColor = LookColor(look, "coinColor", out.coinColor);
  out.ground = LookColor(look, "ground", out.ground);
  return out;
}

IslandLayout ReadLayout(const nlohmann::json& doc) {
  if (!doc.is_object()) throw Problem{"", "expected an object"};
  IslandLayout layout;
  if (!doc.contains("island") || !doc["island"].is_number_integer() || doc["island"].get<int>() < 1 ||
      doc["island"].get<int>() > kMaxIslands)
    throw Problem{"/island", "expected an island number from 1 to " + std::to_string(kMaxIslands)};
  layout.island = doc["island"].get<int>();
  layout.origin = Require(doc, "origin", "");
  layout.start = Require(doc, "start", "");
  layout.back = Require(doc, "back", "");
  // items() of this JSON type runs in key order, not file order, so bridges are added before walls
  // however the file lists them. Within a list the entries keep their order.
  for (const auto& [key, value] : doc.items()) {
    if (key == "island" || key == "origin" || key == "start" || key == "back" || key == "comment") continue;
    if (key == "progression") {
      layout.progression = value;
      continue;
    }
    if (key == "look") {
      layout.look = ReadLook(value);
      continue;
    }
    const Group* g = FindGroup(key);
    if (!g) throw Problem{"/" + key, "unknown list"};
    ReadGroup(*g, value, layout);
  }
  return layout;
}

}  // namespace

const AnchorDef* IslandLayout::Find(std::string_view name) const {
  for (const AnchorDef& a : anchors)
    if (a.name == name) return &a;
  return nullptr;
}

std::string IslandLayoutPath(int island) { return "islands/island" + std::to_string(island) + ".json"; }

std::optional<IslandLayout> LoadIslandLayout(const std::string& relativePath, ContentError& error) {
  auto doc = ReadContentJson(relativePath, error);
  if (!doc) return std::nullopt;
  try {
    return ReadLayout(*doc);
  } catch (const Problem& p) {
    // An empty path means the document itself, shown as the root slash.
    error.entry = p.entry.empty() ? "/" : p.entry;
    error.what = p.what;
    return std::nullopt;
  }
}

std::optional<std::vector<IslandLayout>> LoadAllIslandLayouts(ContentError& error) {
  std::vector<IslandLayout> layouts;
  // Island 1 is tried even without its file, so that its absence is an error and not an empty
  // result. Later numbers stop at the first gap: with files 1, 2 and 4, the result holds two
  // layouts.
  for (int n = 1; n == 1 || (n <= kMaxIslands && std::filesystem::exists(ContentRoot() / IslandLayoutPath(n))); ++n) {
    auto layout = LoadIslandLayout(IslandLayoutPath(n), error);
    if (!layout) return std::nullopt;
    // Holding the two equal keeps layouts[n - 1] the layout of island n.
    if (layout->island != n) {
      error.entry = "/island";
      error.what = "says island " + std::to_string(layout->island) + " in the file of island " + std::to_string(n);
      return std::nullopt;
    }
    layouts.push_back(std::move(*layout));
  }
  return layouts;
}

}  // namespace GGame
