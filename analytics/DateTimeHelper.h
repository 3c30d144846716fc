#pragma once
// DateTime: a wall-clock time as milliseconds since 1970-01-01 00:00 of that clock (64-bit, no 2038 limit), and
// the "yyyy-MM-dd HH:mm:ss" text form the notifications use.
#include <cstdint>
#include <optional>
#include <string>

namespace GGame {

struct DateTime {
  int64_t wallMilliseconds = 0;
  static DateTime FromSeconds(int64_t seconds) { return DateTime{seconds * 1000}; }
  bool operator==(const DateTime&) const = default;
};

class DateTimeHelper {
public:
  /// "2024-01-02 04:00:30".
  static std::string Format(DateTime time);
  /// The inverse of Format; empty for any other text.
  static std::optional<DateTime> Parse(const std::string& text);
};

}  // namespace GGame
