/*
 * Converts between milliseconds and text by calendar arithmetic alone, applying no time zone;
 * Format drops fractions of a second.
 */
#include "analytics/DateTimeHelper.h"

#include <chrono>
#include <cstdio>

namespace GGame {

using namespace std::chrono;

std::string DateTimeHelper::Format(DateTime time) {
  const sys_time<milliseconds> point{milliseconds(time.wallMilliseconds)};
  // Rounds towards the earlier day, so times before 1970 work too: -1 ms falls on day -1 and
  // prints as 1969-12-31 23:59:59.
  const auto day = floor<days>(point);
  const year_month_day ymd{day};
  const hh_mm_ss clock{floor<seconds>(point - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<DateTime> DateTimeHelper::Parse(const std::string& text) {
  int y = 0;
  unsigned mo = 0, d = 0;
  int h = 0, mi = 0, s = 0, used = 0;
  // %n stores the number of characters read and is not counted among the 6 fields; comparing it
  // with the length rejects trailing text.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2u %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != static_cast<int>(text.size()))
    return std::nullopt;
  const year_month_day ymd{year(y), month(mo), day(d)};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  const auto point = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
  return DateTime{duration_cast<milliseconds>(point.time_since_epoch()).count()};
}

}  // namespace GGame
