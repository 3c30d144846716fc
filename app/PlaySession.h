#pragma once
// PlaySession: the reproducible side of a run. --record writes the input to a file, --replay feeds a recording
// back with its seed and frame time, --script plays a tester's scenario. GameApp calls Prepare before it seeds
// anything, Start once the start scene is active, ShouldQuit every frame and Finish after the last one.
#include <memory>
#include <optional>

#include "app/InputRecorder.h"
#include "app/InputReplay.h"
#include "app/Options.h"
#include "app/ScenarioScript.h"
#include "engine/core/Engine.h"

namespace app {

class ScenarioRunner;

class PlaySession {
public:
  /// Reads and checks the replay or script before anything runs, then fixes the seed (a recording always has one)
  /// and the frame time into `options`. False after printing why; the run ends with status 2.
  bool Prepare(Options& options);
  /// Opens the recording, hooks the replay, starts the scenario. Returns 0, or the status to end the run with
  /// (1: the recording cannot be written; 2: a script expects a field the profile does not have).
  int Start(eng::Engine& engine, const Options& options);
  /// The replay reached its end frame or the script ended.
  bool ShouldQuit() const;
  /// Writes the recording's end line; the scenario's status when it failed, else `status`.
  int Finish(int status);

private:
  std::optional<InputReplay> replay_;
  std::optional<ScenarioScript> script_;
  std::unique_ptr<InputRecorder> recorder_;
  eng::Ref<ScenarioRunner> runner_;
};

}  // namespace app
