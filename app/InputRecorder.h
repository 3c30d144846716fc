#pragma once
// InputRecorder (--record): writes the header, then every input event as the input module applies it, with the
// frame it was applied in; Finish writes the end line. Each line is flushed, so a crash keeps what came before.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/InputRecording.h"

namespace app {

class InputRecorder {
public:
  /// Creates the file and listens to the engine's input module; null with `error` when it cannot be written.
  static std::unique_ptr<InputRecorder> Open(eng::Engine& engine, const std::string& path,
                                             const RecordingHeader& header, std::string& error);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  /// Writes the end line with the frame the session stopped at; later input is not recorded.
  void Finish(int64_t frame);

private:
  InputRecorder(eng::Engine& engine, std::FILE* file);
  void Write(const nlohmann::ordered_json& line);
  void OnInput(const eng::input::InputEvent& e);

  eng::Engine& engine_;
  std::FILE* file_;
  eng::Event<const eng::input::InputEvent&>::Id listener_ = 0;
};

}  // namespace app
