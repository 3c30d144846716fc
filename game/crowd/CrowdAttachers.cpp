// The crowd's buildings in the running game: every "busStops", "dorms" and "hireSpot" entry of an island layout
// becomes its stop, dorm or hiring spot, with the editor values the entry carries. Registered when the program
// starts, before any scene is built.
#include <spdlog/spdlog.h>

#include "game/core/AnchorAttachers.h"
#include "game/core/Progression.h"
#include "game/prefabs/CrowdPlacePrefabs.h"
#include "game/prefabs/PersonPrefabs.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

constexpr std::size_t kMaxDormSpots = 24;  // changing spots a dorm has room for

// A missing value keeps the template's; a malformed one does too, and says so.
glm::vec3 Vec3(const AnchorDef& def, const char* key, glm::vec3 fallback) {
  const nlohmann::json* v = def.values.contains(key) ? &def.values[key] : nullptr;
  if (!v) return fallback;
  if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  spdlog::error("content: {}/{} is not [x, y, z]; the built-in value is used", def.name, key);
  return fallback;
}

int Int(const AnchorDef& def, const char* key, int fallback) {
  const nlohmann::json* v = def.values.contains(key) ? &def.values[key] : nullptr;
  if (!v) return fallback;
  if (v->is_number_integer()) return v->get<int>();
  spdlog::error("content: {}/{} is not a whole number; {} is used", def.name, key, fallback);
  return fallback;
}

std::vector<glm::vec3> Points(const AnchorDef& def, const char* key, std::vector<glm::vec3> fallback) {
  if (!def.values.contains(key)) return fallback;
  const nlohmann::json& list = def.values[key];
  std::vector<glm::vec3> points;
  for (const nlohmann::json& p : list.is_array() ? list : nlohmann::json::array()) {
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) break;
    points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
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

bool InRange(const AnchorDef& def, const char* key, int value, int low, int high) {
  if (value >= low && value <= high) return true;
  spdlog::error("content: {}/{} is {}, outside {} to {}; it is left out", def.name, key, value, low, high);
  return false;
}

void AttachStopAnchor(eng::GameObject& anchor, const AnchorDef& def) {
  BusStopDef stop;
  stop.idx = Int(def, "BusStopIdx", stop.idx);
  stop.NumNeed = Int(def, "NumNeed", stop.NumNeed);
  stop.islandNum = Int(def, "islandNum", stop.islandNum);
  stop.zone = Vec3(def, "zone", stop.zone);
  if (!Known(def, "BusStopIdx", OpeningKind::BusStop, stop.idx) ||
      !InRange(def, "islandNum", stop.islandNum, 0, Rules().IslandCount() - 1))
    return;
  // Anchors sit under their list's group under the island root, where newcomers are made.
  eng::Transform* group = anchor.transform().parent();
  stop.island = group && group->parent() ? group->parent() : group;
  stop.bus = BusPrefab(NewcomerPrefab(ContestantPrefab()));
  AttachBusStop(anchor, stop);
}

void AttachDormAnchor(eng::GameObject& anchor, const AnchorDef& def) {
  DormDef dorm;
  dorm.idx = Int(def, "dormIdx", dorm.idx);
  dorm.NumNeed = Int(def, "NumNeed", dorm.NumNeed);
  dorm.spots = Points(def, "spots", dorm.spots);
  dorm.enterPath = Vec3(def, "enterPath", dorm.enterPath);
  dorm.exitPath = Vec3(def, "exitPath", dorm.exitPath);
  dorm.enterZone = Vec3(def, "enterZone", dorm.enterZone);
  dorm.exitZone = Vec3(def, "exitZone", dorm.exitZone);
  dorm.zoneSize = Vec3(def, "zoneSize", dorm.zoneSize);
  if (!Known(def, "dormIdx", OpeningKind::Dorm, dorm.idx)) return;
  AttachDorm(anchor, dorm);
}

void AttachHireSpotAnchor(eng::GameObject& anchor, const AnchorDef& def) { AttachHireSpot(anchor, def.size); }

const bool registered = [] {
  AnchorAttachers::Register("busStops", AttachStopAnchor);
  AnchorAttachers::Register("dorms", AttachDormAnchor);
  AnchorAttachers::Register("hireSpot", AttachHireSpotAnchor);
  return true;
}();

}  // namespace
}  // namespace GGame
