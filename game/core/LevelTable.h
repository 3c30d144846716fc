#pragma once
// The level table asset of the level-based template: loaded at start, kept for the template's screens.
#include <optional>
#include <string>
#include <vector>

namespace GameTable {

struct LevelData {
  int LevelID = 0;
  std::string World;
  std::string MiniGame;
  std::string Folder;
  std::string Name;
  int RewardCarSkin = 0;
};

struct LevelTable_LevelDatas {
  std::vector<LevelData> LevelDatas;
};

/// Loads the table at a resource path ("Table/LevelTable_LevelDatas_a" -> content/Table/....json). A missing or
/// malformed asset yields nothing; the problem (path and offending entry) goes to error when given, else the log.
std::optional<LevelTable_LevelDatas> LoadLevelTable(const std::string& resourcePath, std::string* error = nullptr);

}  // namespace GameTable
