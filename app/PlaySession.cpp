/*
 * Carries the recorder, the replay and the scenario through a run. Prepare loads what can fail
 * without an engine and settles the seed and frame time; Start relies on that seed and connects
 * the pieces to the engine. ShouldQuit polls the replay and the scenario, and Finish closes the
 * recording and picks the exit status.
 */
#include "app/PlaySession.h"

#include <chrono>
#include <fmt/format.h>

#include "app/ScenarioRunner.h"
#include "engine/core/Time.h"

namespace app {
namespace {

uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

bool LoadScript(const std::string& path, std::optional<ScenarioScript>& out) {
  GGame::ContentError contentError;
  // The script loader is handed the island layouts, so they have to load before the script is
  // read.
  const auto layouts = GGame::LoadAllIslandLayouts(contentError);
  if (!layouts) {
    fmt::print(stderr, "content error: {}\n", contentError.Message());
    return false;
  }
  std::vector<std::string> errors;
  out = ScenarioScript::Load(path, *layouts, errors);
  for (const std::string& e : errors) fmt::print(stderr, "{}\n", e);
  return out.has_value();
}

}  // namespace

bool PlaySession::Prepare(Options& options) {
  if (!options.replayPath.empty()) {
    std::string error;
    std::optional<Recording> recording = ReadRecording(options.replayPath, CROWD_VERSION, error);
    if (!recording) {
      fmt::print(stderr, "--replay: {}\n", error);
      return false;
    }
    // The recording's values replace any --seed or --frame-time given.
    options.seed = recording->header.seed;
    options.frameTime = recording->header.frameTime;
    replay_.emplace(std::move(*recording));
  }
  if (!options.scriptPath.empty() && !LoadScript(options.scriptPath, script_)) return false;
  // The recording's header stores the seed, so one has to be chosen by now; Start dereferences it
  // without a check.
  if (!options.recordPath.empty() && !options.seed) options.seed = ClockSeed();
  return true;
}

int PlaySession::Start(eng::Engine& engine, const Options& options) {
  if (!options.recordPath.empty()) {
    std::string error;
    recorder_ =
        InputRecorder::Open(engine, options.recordPath,
                            {.seed = *options.seed, .frameTime = options.frameTime, .version = CROWD_VERSION}, error);
    if (!recorder_) {
      fmt::print(stderr, "--record: {}\n", error);
      return 1;
    }
  }
  if (replay_) replay_->Attach(engine);
  if (!script_) return 0;
  eng::GameObject* object = eng::CreateGameObject("ScenarioRunner");
  eng::DontDestroyOnLoad(*object);
  ScenarioRunner* runner = object->AddComponent<ScenarioRunner>();
  // Moves the script out of the session, so Start can be called only once.
  runner->script = std::move(*script_);
  runner_ = runner;
  return runner->CheckProfileFields() ? 0 : 2;
}

bool PlaySession::ShouldQuit() const {
  if (replay_ && replay_->finished()) return true;
  const ScenarioRunner* runner = runner_.Get();
  return runner && runner->exitStatus.has_value();
}

int PlaySession::Finish(int status) {
  if (recorder_) recorder_->Finish(eng::Time::frameCount());
  const ScenarioRunner* runner = runner_.Get();
  // A scenario that failed overrides `status`; one that passed, has not ended or is gone leaves it
  // as given.
  return runner && runner->exitStatus.value_or(0) != 0 ? *runner->exitStatus : status;
}

}  // namespace app
