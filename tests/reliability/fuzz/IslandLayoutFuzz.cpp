// Island layout files: any file is either refused with its path and a reason, or read into a layout.
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "game/core/IslandLayout.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {

std::filesystem::path ScratchRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "crowd-fuzz-XXXXXX").string();
  const std::filesystem::path root = mkdtemp(pattern.data());
  std::filesystem::create_directories(root / "islands");
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = ScratchRoot();
  GGame::ContentRoot() = root;
  const std::string path = GGame::IslandLayoutPath(1);
  std::ofstream(root / path, std::ios::binary) << fuzz::Text(data, size);
  GGame::ContentError error;
  const auto layout = GGame::LoadIslandLayout(path, error);
  if (!layout && (error.what.empty() || error.path.empty())) std::abort();
  return 0;
}
