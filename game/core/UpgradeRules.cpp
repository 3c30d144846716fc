/*
 * Turns the upgrade content into checked rules and answers price questions from them.
 * ReadUpgradeRules loads the JSON and hands it to Read, which checks each line and the island
 * factors; the first bad entry throws a Problem, which ends the whole read and becomes the
 * caller's ContentError. Nothing half-read gets out, so Price can rely on lists of matching length
 * and at least one factor.
 */
#include "game/core/UpgradeRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/Content.h"

namespace GGame {
namespace {

constexpr int kMinPercent = 10;    // a tenth of the quantity: a bus every second, say
constexpr int kMaxPercent = 1000;  // ten times it
constexpr int kMaxLevels = 50;
constexpr int kMaxPrice = 100'000'000;
constexpr double kMaxScale = 10'000;

// Carries the path of the bad entry and what was expected there; it is thrown by the readers below
// and caught in ReadUpgradeRules, which adds the file's path.
struct Problem {
  std::string entry, what;
};

// Reads a required list with 1 to kMaxLevels entries, each from low to high inclusive. An error
// names the list, or the single element, as in "/upgrades/0/prices/2".
std::vector<int> WholeNumbers(const nlohmann::json& line, const char* key, const std::string& where, int low,
                              int high) {
  const auto it = line.find(key);
  const std::string at = where + "/" + key;
  if (it == line.end() || !it->is_array() || it->empty() || it->size() > kMaxLevels)
    throw Problem{at, "expected a list of 1 to " + std::to_string(kMaxLevels) + " whole numbers"};
  std::vector<int> out;
  for (size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& v = (*it)[i];
    // The range is checked in 64 bits before the value is narrowed, so 3000000000 is refused
    // instead of wrapping into an int.
    if (!v.is_number_integer() || v.get<int64_t>() < low || v.get<int64_t>() > high)
      throw Problem{at + "/" + std::to_string(i),
                    "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
    out.push_back(v.get<int>());
  }
  return out;
}

std::string KindNames() {
  std::string names;
  for (const auto& [kind, name] : kUpgradeKinds) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// The lines read so far are passed in to refuse a repeated kind: Line returns the first match, so
// a second one would never be found.
UpgradeLine ReadLine(const nlohmann::json& line, const std::string& where, const std::vector<UpgradeLine>& earlier) {
  if (!line.is_object()) throw Problem{where, "expected an object"};
  UpgradeLine out;
  const auto kind = line.find("kind");
  const std::optional<UpgradeKind> known =
      kind != line.end() && kind->is_string() ? UpgradeKindNamed(kind->get<std::string>()) : std::nullopt;
  if (!known) throw Problem{where + "/kind", "expected one of " + KindNames()};
  out.kind = *known;
  for (const UpgradeLine& other : earlier)
    if (other.kind == out.kind) throw Problem{where + "/kind", "this kind is listed twice"};
  const auto title = line.find("title");
  if (title == line.end() || !title->is_string() || title->get<std::string>().empty())
    throw Problem{where + "/title", "expected the row's text"};
  out.title = title->get<std::string>();
  out.percent = WholeNumbers(line, "percent", where, kMinPercent, kMaxPercent);
  out.prices = WholeNumbers(line, "prices", where, 1, kMaxPrice);
  // Price picks its index from the number of percents and uses it on prices, so a shorter price
  // list would be read past its end.
  if (out.prices.size() != out.percent.size())
    throw Problem{where + "/prices", "expected one price per level (" + std::to_string(out.percent.size()) + ")"};
  return out;
}

UpgradeRules Read(const nlohmann::json& doc) {
  if (!doc.is_object()) throw Problem{"", "expected an object"};
  UpgradeRules rules;
  const auto lines = doc.find("upgrades");
  if (lines == doc.end() || !lines->is_array()) throw Problem{"/upgrades", "expected a list of upgrades"};
  // The line is read in full before it is appended, so ReadLine compares it with the earlier ones
  // only.
  for (size_t i = 0; i < lines->size(); ++i)
    rules.lines.push_back(ReadLine((*lines)[i], "/upgrades/" + std::to_string(i), rules.lines));
  const auto scale = doc.find("islandPriceScale");
  if (scale == doc.end() || !scale->is_array() || scale->empty())
    throw Problem{"/islandPriceScale", "expected a list of price factors, one per island"};
  // The list starts with a default factor of 1.0, which would otherwise stay in front and shift
  // each island's factor by one.
  rules.islandPriceScale.clear();
  for (size_t i = 0; i < scale->size(); ++i) {
    const nlohmann::json& v = (*scale)[i];
    if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > kMaxScale)
      throw Problem{"/islandPriceScale/" + std::to_string(i), "expected a factor above 0, at most 10000"};
    rules.islandPriceScale.push_back(v.get<double>());
  }
  return rules;
}

}  // namespace

std::string_view UpgradeKindName(UpgradeKind kind) {
  for (const auto& [k, name] : kUpgradeKinds)
    if (k == kind) return name;
  return {};
}

std::optional<UpgradeKind> UpgradeKindNamed(std::string_view name) {
  for (const auto& [k, n] : kUpgradeKinds)
    if (n == name) return k;
  return std::nullopt;
}

const UpgradeLine* UpgradeRules::Line(UpgradeKind kind) const {
  for (const UpgradeLine& line : lines)
    if (line.kind == kind) return &line;
  return nullptr;
}

// With prices 100 and 200 and factors 1 and 2.5, level 2 on island index 4 takes the last factor:
// 200 * 2.5 = 500. Levels outside the line's range take the nearest one. The line needs at least
// one level and the scale at least one factor.
int UpgradeRules::Price(const UpgradeLine& line, int islandIndex, int level) const {
  const int i = std::clamp(level - 1, 0, line.MaxLevel() - 1);
  const size_t s = std::min(static_cast<size_t>(std::max(islandIndex, 0)), islandPriceScale.size() - 1);
  const double price = std::round(line.prices[static_cast<size_t>(i)] * islandPriceScale[s]);
  return static_cast<int>(std::clamp(price, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

std::optional<UpgradeRules> ReadUpgradeRules(ContentError& error) {
  auto doc = ReadContentJson(UpgradeRules::kPath, error);
  if (!doc) return std::nullopt;
  try {
    return Read(*doc);
  } catch (const Problem& p) {
    error = {(ContentRoot() / UpgradeRules::kPath).string(), p.entry, p.what};
    return std::nullopt;
  }
}

}  // namespace GGame
