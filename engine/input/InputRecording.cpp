#include "engine/input/InputRecording.h"

#include <cfloat>
#include <cmath>
#include <sstream>

#include "engine/core/InputFile.h"

namespace app {
namespace {

using eng::input::InputEvent;
using eng::ui::PointerKind;
using Json = nlohmann::json;

constexpr const char* kMagic = "crowd-isles input";

struct KindName {
  PointerKind kind;
  const char* name;
};
// Shared by ReadEvent and EventLine, so the names written and the names accepted stay the same.
constexpr KindName kPointerKinds[] = {
    {PointerKind::Down, "down"}, {PointerKind::Move, "move"}, {PointerKind::Up, "up"}};
constexpr const char* kSteer = "steer";
// No session runs longer than a day of game time; a larger frame number would replay for ever.
constexpr double kMaxRecordedSeconds = 24.0 * 3600.0;

// Holds only what is wrong; ReadRecording puts the path and line number in front.
struct LineError {
  std::string what;
};

const Json& Field(const Json& line, const char* key) {
  if (!line.contains(key)) throw LineError{std::string("missing \"") + key + "\""};
  // The const operator[] must not be given a missing key, so the check above has to come first.
  return line[key];
}

double Number(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  if (!v.is_number()) throw LineError{std::string("\"") + key + "\" is not a number"};
  const double number = v.get<double>();
  // Positions and vectors become floats; anything past their range would turn into infinity.
  if (!std::isfinite(number) || std::abs(number) > FLT_MAX)
    throw LineError{std::string("\"") + key + "\" is not a finite number"};
  return number;
}

int64_t Integer(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  // Goes by how the number is written: 2 passes, 2.0 is parsed as floating point and fails.
  if (!v.is_number_integer()) throw LineError{std::string("\"") + key + "\" is not a whole number"};
  return v.get<int64_t>();
}

glm::vec2 Vector(const Json& line) {
  return {static_cast<float>(Number(line, "x")), static_cast<float>(Number(line, "y"))};
}

RecordingHeader ReadHeader(const Json& line, const std::string& expectedVersion) {
  const bool tagged = line.is_object() && line.contains("recording") && line["recording"] == kMagic;
  if (!tagged) throw LineError{"not an input recording (the first line names no \"recording\")"};
  RecordingHeader h;
  const Json& version = Field(line, "version");
  // A version that is not a string is compared, and shown in the mismatch message, as its JSON
  // text.
  h.version = version.is_string() ? version.get<std::string>() : version.dump();
  if (h.version != expectedVersion)
    throw LineError{"recorded by version " + h.version + ", this game is version " + expectedVersion};
  const Json& seed = Field(line, "seed");
  if (!seed.is_number_unsigned()) throw LineError{"\"seed\" is not a whole number of 0 or more"};
  h.seed = seed.get<uint64_t>();
  h.frameTime = Number(line, "frameTime");
  // A frameTime of 0 would also defeat the limit in Frame, since every product would be 0.
  if (!(h.frameTime > 0.0 && h.frameTime <= 1.0)) throw LineError{"\"frameTime\" is outside (0, 1] seconds"};
  return h;
}

// The limit depends on the recording's own frameTime: at 1/60 s, 86400 seconds is about 5,184,000
// frames. The product is taken in double, so a huge frame number cannot overflow.
int64_t Frame(const Json& line, const char* key, const RecordingHeader& header) {
  const int64_t frame = Integer(line, key);
  if (frame < 0) throw LineError{std::string("\"") + key + "\" is negative"};
  if (static_cast<double>(frame) * header.frameTime > kMaxRecordedSeconds)
    throw LineError{std::string("\"") + key + "\" is past 24 hours of game time"};
  return frame;
}

RecordedEvent ReadEvent(const Json& line, const RecordingHeader& header) {
  RecordedEvent r;
  r.frame = Frame(line, "frame", header);
  const Json& kind = Field(line, "input");
  const std::string name = kind.is_string() ? kind.get<std::string>() : kind.dump();
  if (name == kSteer) {
    r.event.type = InputEvent::Type::Steering;
    r.event.steering = Vector(line);
    return r;
  }
  for (const KindName& k : kPointerKinds) {
    if (name != k.name) continue;
    r.event.type = InputEvent::Type::Pointer;
    r.event.pointerKind = k.kind;
    const int64_t id = Integer(line, "id");
    // Checked before narrowing to int. Negative ids are valid, as the mouse pointer uses one.
    if (id < INT32_MIN || id > INT32_MAX) throw LineError{"\"id\" is out of range"};
    r.event.pointerId = static_cast<int>(id);
    r.event.position = Vector(line);
    // Informative only, so a missing or non-string button is ignored, not rejected.
    if (line.contains("button") && line["button"].is_string()) r.button = line["button"].get<std::string>();
    return r;
  }
  throw LineError{"unknown input \"" + name + "\" (expected down, move, up or steer)"};
}

// Adds one line after the header to `out`. A set endFrame doubles as the mark that the recording
// is closed, so nothing may follow the end line.
void ReadBody(const Json& line, Recording& out) {
  if (!line.is_object()) throw LineError{"expected a JSON object"};
  if (out.endFrame) throw LineError{"a line after the end line"};
  if (line.contains("end")) {
    out.endFrame = Frame(line, "end", out.header);
    // The end may share the last event's frame: after an event at 40, an end of 40 passes and 39
    // fails. Without events, 0 is the lowest end.
    const int64_t last = out.events.empty() ? 0 : out.events.back().frame;
    if (*out.endFrame < last) throw LineError{"the end frame comes before the last event"};
    return;
  }
  RecordedEvent r = ReadEvent(line, out.header);
  // Equal frames are fine: several events in one frame keep their file order.
  if (!out.events.empty() && r.frame < out.events.back().frame) throw LineError{"frames go backwards"};
  out.events.push_back(std::move(r));
}

}  // namespace

nlohmann::ordered_json HeaderLine(const RecordingHeader& header) {
  return {{"recording", kMagic}, {"version", header.version}, {"seed", header.seed}, {"frameTime", header.frameTime}};
}

// Must write the fields ReadEvent expects. Steering lines carry no id or button.
nlohmann::ordered_json EventLine(const RecordedEvent& recorded) {
  const InputEvent& e = recorded.event;
  nlohmann::ordered_json line{{"frame", recorded.frame}};
  if (e.type == InputEvent::Type::Steering) {
    line["input"] = kSteer;
    line["x"] = e.steering.x;
    line["y"] = e.steering.y;
    return line;
  }
  for (const KindName& k : kPointerKinds)
    if (k.kind == e.pointerKind) line["input"] = k.name;
  line["id"] = e.pointerId;
  line["x"] = e.position.x;
  line["y"] = e.position.y;
  if (!recorded.button.empty()) line["button"] = recorded.button;
  return line;
}

nlohmann::ordered_json EndLine(int64_t frame) { return {{"end", frame}}; }

std::optional<Recording> ReadRecording(const std::string& path, const std::string& expectedVersion,
                                       std::string& error) {
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxRecordingBytes, problem);
  if (!text) {
    error = "the recording " + path + " " + problem;
    return std::nullopt;
  }
  std::istringstream in(*text);
  Recording out;
  std::string lineText;
  int number = 0;
  try {
    while (std::getline(in, lineText)) {
      ++number;
      if (number > 1 && lineText.empty()) continue;
      if (const std::string bad = eng::CheckJsonText(lineText); !bad.empty())
        throw LineError{bad.substr(bad.find(": ") + 2)};
      // With exceptions off, bad text comes back as a discarded value, which leaves LineError as
      // the one error path here.
      const Json line = Json::parse(lineText, nullptr, false);
      if (line.is_discarded()) throw LineError{"not valid JSON"};
      if (number == 1) out.header = ReadHeader(line, expectedVersion);
      else ReadBody(line, out);
    }
  } catch (const LineError& e) {
    error = path + " line " + std::to_string(number) + ": " + e.what;
    return std::nullopt;
  }
  // Still 0 only when there was no line to read, so the header check never ran.
  if (number == 0) {
    error = path + " line 1: the recording is empty";
    return std::nullopt;
  }
  // A missing end line is no error; endFrame then stays empty.
  return out;
}

}  // namespace app
