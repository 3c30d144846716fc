/*
 * Turns a JSON asset into typed rows, all or nothing: the first bad row discards the rows read
 * before it.
 */
#include "game/core/LevelTable.h"

#include <spdlog/spdlog.h>

#include "game/core/Content.h"

namespace GameTable {
namespace {

// Only LevelID is required. The other keys fall back to empty text or 0 when absent, but a number
// where text belongs still throws and fails the row.
bool ReadRow(const nlohmann::json& row, LevelData& out, std::string& what) {
  try {
    out.LevelID = row.at("LevelID").get<int>();
    out.World = row.value("World", "");
    out.MiniGame = row.value("MiniGame", "");
    out.Folder = row.value("Folder", "");
    out.Name = row.value("Name", "");
    out.RewardCarSkin = row.value("RewardCarSkin", 0);
    return true;
  } catch (const nlohmann::json::exception& e) {
    what = e.what();
    return false;
  }
}

}  // namespace

std::optional<LevelTable_LevelDatas> LoadLevelTable(const std::string& resourcePath, std::string* error) {
  GGame::ContentError problem;
  auto report = [&] {
    if (error) *error = problem.Message();
    else spdlog::error("level table not loaded: {}", problem.Message());
    return std::nullopt;
  };
  auto doc = GGame::ReadContentJson(resourcePath + ".json", problem);
  if (!doc) return report();
  if (!doc->contains("LevelDatas") || !(*doc)["LevelDatas"].is_array()) {
    problem.entry = "/LevelDatas";
    problem.what = "expected a list of level rows";
    return report();
  }
  LevelTable_LevelDatas table;
  const auto& rows = (*doc)["LevelDatas"];
  // The index goes into the error entry, so a bad third row is reported as /LevelDatas/2. An empty
  // list gives a table without rows, not an error.
  for (size_t i = 0; i < rows.size(); ++i) {
    LevelData row;
    if (!ReadRow(rows[i], row, problem.what)) {
      problem.entry = "/LevelDatas/" + std::to_string(i);
      return report();
    }
    table.LevelDatas.push_back(std::move(row));
  }
  return table;
}

}  // namespace GameTable
