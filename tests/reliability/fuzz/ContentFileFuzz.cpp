// Content files: the first input byte picks the reader (island layout, level table, car or control catalogue, the
// upgrade board's rules), the rest is the file. Any file is either refused with its path and a reason, or read.
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "game/core/Content.h"
#include "game/core/IslandLayout.h"
#include "game/core/LevelTable.h"
#include "game/core/UpgradeRules.h"
#include "game/meta/ShopAssets.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {

std::filesystem::path ScratchRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "crowd-fuzz-XXXXXX").string();
  const std::filesystem::path root = mkdtemp(pattern.data());
  std::filesystem::create_directories(root / "islands");
  std::filesystem::create_directories(root / "Table");
  return root;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

void ReadIslandLayout(const std::filesystem::path& root, const std::string& text) {
  const std::string path = GGame::IslandLayoutPath(1);
  Write(root / path, text);
  GGame::ContentError error;
  if (!GGame::LoadIslandLayout(path, error) && (error.what.empty() || error.path.empty())) std::abort();
}

void ReadLevelTable(const std::filesystem::path& root, const std::string& text) {
  Write(root / "Table/Fuzz.json", text);
  std::string error;
  if (!GameTable::LoadLevelTable("Table/Fuzz", &error) && error.find("Fuzz.json") == std::string::npos) std::abort();
}

void ReadUpgrades(const std::filesystem::path& root, const std::string& text) {
  Write(root / GGame::UpgradeRules::kPath, text);
  GGame::ContentError error;
  if (!GGame::ReadUpgradeRules(error) && (error.what.empty() || error.path.empty())) std::abort();
}

// A catalogue that cannot be read stays empty; a partly readable one keeps its good entries and names the rest.
template <class Catalogue>
void ReadCatalogue(const std::filesystem::path& root, const std::string& text,
                   void (*load)(const std::string&, Catalogue&, std::vector<std::string>&)) {
  const std::string path = (root / "catalogue.json").string();
  Write(path, text);
  Catalogue catalogue;
  std::vector<std::string> problems;
  load(path, catalogue, problems);
  for (const auto& problem : problems)
    if (problem.find(path) == std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::filesystem::path root = ScratchRoot();
  GGame::ContentRoot() = root;
  const std::string text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: ReadIslandLayout(root, text); break;
    case 1: ReadLevelTable(root, text); break;
    case 2: ReadCatalogue(root, text, &GGame::ShopAssets::LoadCars); break;
    case 3: ReadCatalogue(root, text, &GGame::ShopAssets::LoadControls); break;
    default: ReadUpgrades(root, text); break;
  }
  return 0;
}
