/*
 * Turns game events into one-line JSON objects and passes them to an observer, a file or both. The
 * overload taking simple fields builds a JSON object and hands it to the other, which adds time
 * and name and does the output. The file and observer are process-wide, and either one is enough
 * to enable tracing.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace eng {

namespace {
std::FILE* g_file = nullptr;
std::function<void(const nlohmann::ordered_json&)> g_observer;
}  // namespace

bool Trace::Open(const std::string& path) {
  // Closing first keeps an already open file from leaking when the path changes.
  Close();
  g_file = std::fopen(path.c_str(), "w");
  if (!g_file) spdlog::error("cannot write the trace file '{}'", path);
  return g_file != nullptr;
}

void Trace::Close() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

bool Trace::enabled() { return g_file != nullptr || g_observer; }

void Trace::SetObserver(std::function<void(const nlohmann::ordered_json& line)> observer) {
  g_observer = std::move(observer);
}

void Trace::Event(std::string_view name, std::initializer_list<TraceField> fields) {
  // Leaving early spares the cost of building JSON when nobody listens.
  if (!enabled()) return;
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // emplace: a repeated name keeps its first value, as a JSON object written in braces does.
  for (const TraceField& field : fields)
    std::visit([&](const auto& value) { object.emplace(std::string(field.key), value); }, field.value);
  Event(name, std::move(object));
}

void Trace::Event(std::string_view name, nlohmann::ordered_json fields) {
  if (!enabled()) return;
  nlohmann::ordered_json line;
  // Millisecond resolution keeps lines short and identical across replays.
  line["t"] = std::round(Time::timeAsDouble() * 1000.0) / 1000.0;
  line["ev"] = name;
  // Assignment by key means a field named "t" or "ev" would replace the stamp or the event name.
  for (auto& [k, v] : fields.items()) line[k] = v;
  if (g_observer) g_observer(line);
  if (!g_file) return;
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), g_file);
  // Flushing each line lets other processes follow the file as it grows and keeps earlier events
  // if the game crashes.
  std::fflush(g_file);
}

}  // namespace eng
