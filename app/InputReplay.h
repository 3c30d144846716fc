#pragma once
// InputReplay (--replay): feeds a recording's events back through the input module at the frames they were
// recorded in, just before the module applies its queue, so they take the same path live input takes.
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/input/InputRecording.h"

namespace app {

class InputReplay {
public:
  explicit InputReplay(Recording recording) : recording_(std::move(recording)) {}

  const RecordingHeader& header() const { return recording_.header; }
  /// Hooks into the engine's input phase; call once, before the first frame.
  void Attach(eng::Engine& engine);
  /// True once the frame the recording ended at is reached (for a recording without an end line: the frame
  /// after its last event).
  bool finished() const;

private:
  void InjectDue();

  Recording recording_;
  size_t next_ = 0;
};

}  // namespace app
