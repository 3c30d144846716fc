// Input recordings: any file is either refused naming its path and line, or read into events whose frames go
// forward, stay within a day of game time and whose positions are finite.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/input/InputRecording.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {
const std::string& ScratchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("crowd-fuzz-recording-" + std::to_string(::getpid()) + ".jsonl"))
          .string();
  return path;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ScratchFile();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  std::string error;
  const std::optional<app::Recording> recording = app::ReadRecording(path, "0.1.0", error);
  if (!recording) {
    if (error.find(path) == std::string::npos) std::abort();
    return 0;
  }
  const double day = 24.0 * 3600.0 / recording->header.frameTime;
  int64_t last = 0;
  for (const app::RecordedEvent& e : recording->events) {
    if (e.frame < last || static_cast<double>(e.frame) > day) std::abort();
    if (!Finite(e.event.position) || !Finite(e.event.steering)) std::abort();
    last = e.frame;
  }
  if (recording->endFrame && (*recording->endFrame < last || static_cast<double>(*recording->endFrame) > day))
    std::abort();
  return 0;
}
