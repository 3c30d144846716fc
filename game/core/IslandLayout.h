#pragma once
// IslandLayout: one island's placement data from content/islands/islandN.json: start and back positions, and the
// anchors (walls, bridges, gates, hiring spot, stops, dorms, rooms, money tables, VIPs, port parts, guide targets)
// with their editor values. The scene builder turns every anchor into a named placeholder object that the
// component of its kind attaches to.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ContentError.h"
#include "game/core/IslandLook.h"

namespace GGame {

struct AnchorDef {
  std::string group;      ///< layout list it came from ("busStops", "walls", ...)
  std::string name;       ///< object name, unique on its island ("BusStop1", "Wall2")
  glm::vec3 pos{0.0f};    ///< local to the island root
  float rot = 0;          ///< yaw in degrees
  glm::vec3 size{1.0f};   ///< extent for walls, bridges and zones (x, height, z)
  nlohmann::json values;  ///< the remaining editor values (NumNeed, idx, Cashcount, ...)
};

struct IslandLayout {
  int island = 1;          ///< 1 to the number of island files
  glm::vec3 origin{0.0f};  ///< world position of the island root
  glm::vec3 start{0.0f};   ///< where the avatar stands when the island starts (local)
  glm::vec3 back{0.0f};    ///< where the avatar returns to from the next island (local)
  std::vector<AnchorDef> anchors;
  nlohmann::json progression;  ///< the island's rules, read by ReadProgression
  IslandLook look;

  const AnchorDef* Find(std::string_view name) const;
};

/// The relative path of island n's layout.
std::string IslandLayoutPath(int island);
/// Reads and checks a layout; on failure returns nothing and says which entry is wrong.
std::optional<IslandLayout> LoadIslandLayout(const std::string& relativePath, ContentError& error);
/// Loads the layouts of islands 1, 2, ... as long as their files exist (at least island 1), stopping at the first
/// error.
std::optional<std::vector<IslandLayout>> LoadAllIslandLayouts(ContentError& error);

}  // namespace GGame
