#pragma once
// RunPool: runs autoplay sessions of the game as separate processes, a few at a time.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct RunSpec {
  std::vector<std::string> argv;  // program first
  std::filesystem::path logPath;  // stdout and stderr of the run
};

struct RunOutcome {
  int exitCode = -1;  // -1: could not start; 128+N: killed by signal N
};

/// Runs every spec with at most `jobs` processes at once; outcomes in spec order.
std::vector<RunOutcome> RunAll(const std::vector<RunSpec>& specs, int jobs);

}  // namespace tools
