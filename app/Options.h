#pragma once
// Command line of the game binary. Parse errors name the flag and give exit status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"

namespace app {

struct Options {
  bool headless = false;
  std::string prefsPath;          // empty: the user's data folder
  std::optional<double> seconds;  // quit after this much game time
  std::optional<int64_t> frames;  // quit after this many frames
  bool fast = false;
  double frameTime = 1.0 / 60.0;
  std::optional<uint64_t> seed;  // default: the clock
  bool autoplay = false;
  std::optional<uint64_t> chaos;          // the bot's careless mode and its seed
  std::vector<std::string> chaosWithout;  // with chaos: careless acts left out
  std::string chaosStop;                  // with chaos: the moment a kill or quit is aimed at (ChaosStop::Parse)
  int traceFrames = 0;                    // 0: no frame events in the trace
  bool traceFeedback = false;             // a "feedback" event in the trace for each sound an act plays
  std::string tracePath;
  std::string screenshotPath;
  double screenshotAt = 0;
  std::string recordPath, replayPath, scriptPath;
  int windowWidth = 540, windowHeight = 960;
  eng::ui::SafeInsets safeArea;  // window pixels a notch or a home bar covers at each edge
  std::string country;
  std::string remoteConfigPath;
  std::string settingsPath;
  std::string contentDir;   // empty: the content folder the game was built with
  std::string debugScreen;  // a template screen opened shortly after start, for testers' screenshots
};

struct ParseResult {
  std::optional<Options> options;  // set when the game should run
  int exitCode = 0;                // when options is empty: 0 after --help/--version, 2 for bad arguments
};

ParseResult ParseOptions(int argc, char** argv);

}  // namespace app
