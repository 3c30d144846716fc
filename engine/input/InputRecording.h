#pragma once
// InputRecording: the file a recorded session is kept in, as JSON lines.
//
//   {"recording":"crowd-isles input","version":"0.1.0","seed":42,"frameTime":0.016666666666666666}
//   {"frame":31,"input":"down","id":-1,"x":540.0,"y":330.0,"button":"recruit"}
//   {"frame":32,"input":"move","id":-1,"x":560.5,"y":330.0}
//   {"frame":40,"input":"steer","x":0.0,"y":1.0}
//   {"end":1800}
//
// Pointer positions are reference units; "button" names the button under a press or release (informative: the
// replay feeds the position). "steer" is the steering vector that keys and sticks produced. "end" is the frame
// the session stopped at; a session that was killed has none.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace app {

struct RecordingHeader {
  uint64_t seed = 0;
  double frameTime = 1.0 / 60.0;
  std::string version;
};

struct RecordedEvent {
  int64_t frame = 0;
  eng::input::InputEvent event;
  std::string button;  ///< empty when no button was under the pointer
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedEvent> events;  ///< in frame order
  std::optional<int64_t> endFrame;
};

nlohmann::ordered_json HeaderLine(const RecordingHeader& header);
nlohmann::ordered_json EventLine(const RecordedEvent& recorded);
nlohmann::ordered_json EndLine(int64_t frame);

/// Reads a whole recording and checks every line, so nothing is played from a bad file. Null with `error`
/// naming the path and line when the file cannot be read, is malformed or comes from another game version.
std::optional<Recording> ReadRecording(const std::string& path, const std::string& expectedVersion, std::string& error);

}  // namespace app
