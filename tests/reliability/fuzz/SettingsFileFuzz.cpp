// Publisher settings files: any file is either refused with a message naming it, or read; a refused file leaves
// the settings as they were.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/PublisherSettings.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {
const std::string& ScratchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("crowd-fuzz-settings-" + std::to_string(::getpid()) + ".json"))
          .string();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ScratchFile();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  platform::PublisherSettings settings;
  settings.adAppId = "kept";
  std::string error;
  if (settings.Load(path, error)) return 0;
  if (error.find(path) == std::string::npos || settings.adAppId != "kept") std::abort();
  return 0;
}
