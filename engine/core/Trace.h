#pragma once
// Trace: game events as JSON lines ({"t": game seconds, "ev": name, ...}) for tests, tools and replays.
// Disabled (every call a no-op) until a path is opened or an observer is set.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng {

/// What a trace field holds: a flag, a number or text.
template <class T>
concept TraceScalar = std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>;

/// One field of an event, a name with a flag, number or text: events of such fields are written without the
/// JSON header in the caller. Each value is written as JSON writes it (whole numbers whole, floats widened).
class TraceField {
public:
  using Value = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;

  template <TraceScalar T>
  TraceField(std::string_view key, const T& value) : key(key), value(Store(value)) {}

  std::string_view key;
  Value value;

private:
  template <class T>
  static Value Store(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return static_cast<std::int64_t>(value);
    else if constexpr (std::is_integral_v<T>) return static_cast<std::uint64_t>(value);
    else if constexpr (std::is_floating_point_v<T>) return static_cast<double>(value);
    else return std::string(std::string_view(value));
  }
};

class Trace {
public:
  /// Opens (truncates) the trace file; false with a logged reason when it cannot be written.
  static bool Open(const std::string& path);
  static void Close();
  static bool enabled();
  /// One listener that sees every event line as written (a scenario waiting for an event); empty to remove.
  static void SetObserver(std::function<void(const nlohmann::ordered_json& line)> observer);
  /// Writes one event stamped with the current game time; fields are merged into the line in their order.
  static void Event(std::string_view name, std::initializer_list<TraceField> fields = {});
  /// As above, for fields that are JSON values themselves (lists, objects).
  static void Event(std::string_view name, nlohmann::ordered_json fields);
};

}  // namespace eng
