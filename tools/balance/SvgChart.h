#pragma once
// SvgChart: small self-contained SVG charts for the balance report (no scripts, no external styles).
#include <string>
#include <vector>

namespace tools {

struct Series {
  std::string name;
  std::vector<std::pair<double, double>> points;  // x, y
  std::string colour;
  bool dashed = false;
};

/// Line chart of several series over shared axes.
std::string LineChart(const std::string& title, const std::string& xLabel, const std::string& yLabel,
                      const std::vector<Series>& series);

struct Bar {
  std::string label;
  double low, mid, high;  // whisker from low to high, bar to mid
};

/// Horizontal bars (median) with min-max whiskers.
std::string BarChart(const std::string& title, const std::string& xLabel, const std::vector<Bar>& bars);

/// A distinct colour for run i.
std::string RunColour(int i);

}  // namespace tools
