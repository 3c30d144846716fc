/*
 * Converts between wall-clock milliseconds and Unix seconds, with the epoch expressed in local
 * time as the common reference for both directions.
 */
#include "analytics/UTC.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace GGame {

std::function<int64_t(int64_t)> UTC::LocalOffsetSeconds = &UTC::ProcessLocalOffset;

int64_t UTC::ProcessLocalOffset(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

// Takes the offset in force at Unix time 0, so today's daylight saving does not enter.
int64_t UTC::EpochInLocalMs() { return LocalOffsetSeconds(0) * 1000; }

int64_t UTC::ConvertDateTimeInt(DateTime time) { return (time.wallMilliseconds - EpochInLocalMs()) / 1000; }

DateTime UTC::ConvertIntDatetime(double utc) {
  constexpr int64_t kEightHoursMs = 8 * 3600 * 1000;
  return DateTime{EpochInLocalMs() + static_cast<int64_t>(std::trunc(utc * 1000.0)) + kEightHoursMs};
}

DateTime UTC::GetEastEighthDistrictDateTime() {
  // The local offset cancels: at UTC+2, 7200 s are subtracted, then added back, leaving UTC plus 8
  // hours.
  return ConvertIntDatetime(static_cast<double>(ConvertDateTimeInt(NowUtc())));
}

DateTime UTC::NowUtc() {
  using namespace std::chrono;
  return DateTime{duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

}  // namespace GGame
