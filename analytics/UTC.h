#pragma once
// UTC: conversions between wall-clock times, Unix seconds and the UTC+8 wall clock, in 64-bit seconds (no 2038
// limit). The device's time zone is LocalOffsetSeconds (replaceable for tests).
#include <cstdint>
#include <functional>

#include "analytics/DateTimeHelper.h"

namespace GGame {

class UTC {
public:
  /// Offset of the device's local time from UTC at a Unix time, in seconds (UTC+2: 7200).
  static std::function<int64_t(int64_t unixSeconds)> LocalOffsetSeconds;
  /// The process's own time zone (the default of LocalOffsetSeconds).
  static int64_t ProcessLocalOffset(int64_t unixSeconds);

  /// Whole seconds (truncated toward zero) from the epoch in local time to `time`: the Unix time for a local
  /// time; the Unix time minus the local offset for a UTC time.
  static int64_t ConvertDateTimeInt(DateTime time);
  /// The UTC+8 wall-clock time of a Unix-seconds value (as the epoch in local time plus utc seconds plus 8 h).
  static DateTime ConvertIntDatetime(double utc);
  /// The current UTC+8 wall-clock time, whole seconds, on any device.
  static DateTime GetEastEighthDistrictDateTime();
  /// The current UTC wall-clock time.
  static DateTime NowUtc();

private:
  static int64_t EpochInLocalMs();
};

}  // namespace GGame
