#pragma once
// Report: aggregates the runs' statistics into report.md and its SVG charts.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/core/WelcomeBackPay.h"
#include "tools/balance/TraceStats.h"

namespace tools {

struct Spread {
  double median = 0, min = 0, max = 0;
  int count = 0;
};

/// Median, minimum and maximum of the values (all zero when empty).
Spread SpreadOf(std::vector<double> values);

/// What the content says a welcome-back pays: its rules and, per island, what is left to open on arrival.
struct WelcomeBackTerms {
  GGame::WelcomeBackRules rules;
  std::map<int, int> leftOnArrival;
};

/// The content's welcome-back terms, for a fresh profile; false with a reason when the content cannot be read.
bool ReadWelcomeBackTerms(WelcomeBackTerms& terms, std::string& error);

/// Writes report.md, balance-island<N>.svg and unlock-times.svg into dir; returns false with a reason.
bool WriteReport(const std::filesystem::path& dir, const std::vector<RunStats>& runs, double seconds,
                 const WelcomeBackTerms& welcome, std::string& error);

}  // namespace tools
