/*
 * Draws line and bar charts as SVG text, without a drawing library. Each chart finds its largest
 * value, rounds it up with NiceCeiling and scales its points to that, with both axes starting at
 * zero. Header opens the document and the chart function closes it. Later elements cover earlier
 * ones, so the background and the axes go out before the data.
 */
#include "tools/balance/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tools {

namespace {

// Sizes in SVG units; the plot area is what the four margins leave free.
constexpr double kWidth = 900, kPlotLeft = 70, kPlotRight = 20, kPlotTop = 40, kPlotBottom = 50;

// Replaces character by character in one pass, so the ampersands it writes are not escaped again.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Rounds a range up to a tidy number so axis labels read well.
double NiceCeiling(double v) {
  // Zero has no logarithm, and the charts divide by the result, so an empty chart gets a range of
  // 1.
  if (v <= 0) return 1;
  // p is the power of ten at or below v. For 37 it is 10, and the first step that reaches 37 is 5,
  // giving 50; 130 gives 200.
  const double p = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * p >= v) return m * p;
  // Fallback in case rounding in the logarithm leaves p too small for all the steps.
  return 10 * p;
}

void Header(std::ostringstream& o, double height, const std::string& title) {
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
    << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
    << "<text x=\"" << kWidth / 2 << "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" << Escape(title)
    << "</text>\n";
}

// Draws the frame and six labels per axis, from zero to the maximum in fifths. An empty yLabel
// drops the y numbers and the grid lines along with the label.
void Axis(std::ostringstream& o, double height, double xMax, double yMax, const std::string& xLabel,
          const std::string& yLabel) {
  const double w = kWidth - kPlotLeft - kPlotRight, h = height - kPlotTop - kPlotBottom;
  o << "<rect x=\"" << kPlotLeft << "\" y=\"" << kPlotTop << "\" width=\"" << w << "\" height=\"" << h
    << "\" fill=\"none\" stroke=\"#888\"/>\n";
  for (int i = 0; i <= 5; ++i) {
    // SVG counts y downwards, so heights are subtracted from the bottom edge of the plot.
    const double x = kPlotLeft + w * i / 5, y = kPlotTop + h - h * i / 5;
    o << "<text x=\"" << x << "\" y=\"" << kPlotTop + h + 16 << "\" text-anchor=\"middle\">" << xMax * i / 5
      << "</text>\n";
    if (!yLabel.empty())
      o << "<text x=\"" << kPlotLeft - 6 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">" << yMax * i / 5
        << "</text>\n"
        << "<line x1=\"" << kPlotLeft << "\" x2=\"" << kPlotLeft + w << "\" y1=\"" << y << "\" y2=\"" << y
        << "\" stroke=\"#eee\"/>\n";
  }
  o << "<text x=\"" << kPlotLeft + w / 2 << "\" y=\"" << height - 12 << "\" text-anchor=\"middle\">" << Escape(xLabel)
    << "</text>\n";
  if (!yLabel.empty())
    o << "<text transform=\"translate(16," << kPlotTop + h / 2 << ") rotate(-90)\" text-anchor=\"middle\">"
      << Escape(yLabel) << "</text>\n";
}

}  // namespace

std::string RunColour(int i) {
  static const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                   "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
  // The colours repeat after ten, so runs 0 and 10 share one.
  return kColours[static_cast<size_t>(i) % 10];
}

std::string LineChart(const std::string& title, const std::string& xLabel, const std::string& yLabel,
                      const std::vector<Series>& series) {
  // All series share one scale, so their lines can be compared directly.
  double xMax = 0, yMax = 0;
  for (auto& s : series)
    for (auto& [x, y] : s.points) xMax = std::max(xMax, x), yMax = std::max(yMax, y);
  xMax = NiceCeiling(xMax);
  yMax = NiceCeiling(yMax);
  const double height = 420, w = kWidth - kPlotLeft - kPlotRight, h = height - kPlotTop - kPlotBottom;
  std::ostringstream o;
  Header(o, height, title);
  Axis(o, height, xMax, yMax, xLabel, yLabel);
  for (auto& s : series) {
    // A series without points would give an empty polyline, so it is left out.
    if (s.points.empty()) continue;
    o << "<polyline fill=\"none\" stroke=\"" << s.colour << "\" stroke-width=\"1.5\""
      << (s.dashed ? " stroke-dasharray=\"5,3\"" : "") << " points=\"";
    // The plot is 810 wide and 330 high, so a point halfway along both axes lands at 70 + 405 =
    // 475 and 40 + 330 - 165 = 205.
    for (auto& [x, y] : s.points) o << kPlotLeft + w * x / xMax << "," << kPlotTop + h - h * y / yMax << " ";
    // Browsers show the title element as a tooltip, which is how a line tells its run.
    o << "\"><title>" << Escape(s.name) << "</title></polyline>\n";
  }
  o << "</svg>\n";
  return o.str();
}

// Each bar reaches to mid, and a thin line across it runs from low to high.
std::string BarChart(const std::string& title, const std::string& xLabel, const std::vector<Bar>& bars) {
  double xMax = 0;
  // high is the largest of a bar's three values, so scaling to it keeps the bar and its line
  // inside the plot.
  for (auto& b : bars) xMax = std::max(xMax, b.high);
  xMax = NiceCeiling(xMax);
  // The height grows with the number of bars: three give 40 + 50 + 66 = 156. With no bars, room
  // for one row is kept.
  const double row = 22, height = kPlotTop + kPlotBottom + row * static_cast<double>(std::max<size_t>(1, bars.size()));
  // The left margin is wider than in the line chart because it holds the bar labels.
  const double left = 200, w = kWidth - left - kPlotRight;
  std::ostringstream o;
  Header(o, height, title);
  for (size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    const double y = kPlotTop + row * static_cast<double>(i);
    o << "<text x=\"" << left - 6 << "\" y=\"" << y + 15 << "\" text-anchor=\"end\">" << Escape(b.label) << "</text>\n"
      << "<rect x=\"" << left << "\" y=\"" << y + 4 << "\" width=\"" << w * b.mid / xMax
      << "\" height=\"14\" fill=\"#4c78a8\"/>\n"
      << "<line x1=\"" << left + w * b.low / xMax << "\" x2=\"" << left + w * b.high / xMax << "\" y1=\"" << y + 11
      << "\" y2=\"" << y + 11 << "\" stroke=\"black\"/>\n";
  }
  // The scale sits right below the last row, so its position depends on the number of bars.
  const double axisY = kPlotTop + row * static_cast<double>(bars.size());
  for (int i = 0; i <= 5; ++i)
    o << "<text x=\"" << left + w * i / 5 << "\" y=\"" << axisY + 16 << "\" text-anchor=\"middle\">" << xMax * i / 5
      << "</text>\n";
  o << "<text x=\"" << left + w / 2 << "\" y=\"" << height - 12 << "\" text-anchor=\"middle\">" << Escape(xLabel)
    << "</text>\n</svg>\n";
  return o.str();
}

}  // namespace tools
