#pragma once
// Report: aggregates the runs' statistics into report.md and its SVG charts.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/TraceStats.h"

namespace tools {

struct Spread {
  double median = 0, min = 0, max = 0;
  int count = 0;
};

/// Median, minimum and maximum of the values (all zero when empty).
Spread SpreadOf(std::vector<double> values);

/// Writes report.md, balance-island<N>.svg and unlock-times.svg into dir; returns false with a reason.
bool WriteReport(const std::filesystem::path& dir, const std::vector<RunStats>& runs, double seconds,
                 std::string& error);

}  // namespace tools
