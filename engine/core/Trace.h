#pragma once
// Trace: game events as JSON lines ({"t": game seconds, "ev": name, ...}) for tests, tools and replays.
// Disabled (every call a no-op) until a path is opened or an observer is set.
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Trace {
public:
  /// Opens (truncates) the trace file; false with a logged reason when it cannot be written.
  static bool Open(const std::string& path);
  static void Close();
  static bool enabled();
  /// One listener that sees every event line as written (a scenario waiting for an event); empty to remove.
  static void SetObserver(std::function<void(const nlohmann::ordered_json& line)> observer);
  /// Writes one event stamped with the current game time; fields are merged into the line.
  static void Event(std::string_view name, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
};

}  // namespace eng
