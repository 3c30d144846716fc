/*
 * Turns the statistics of many runs into one Markdown report with SVG charts beside it.
 * WriteReport passes a single string stream through the table writers, which regroup the per-run
 * records by island, room or kind and reduce each group to median, minimum and maximum with
 * SpreadOf. The chart writers then save their SVG files and append links to the same stream, and
 * report.md is saved last. ReadWelcomeBackTerms is separate: it loads the game's content and
 * yields the terms the welcome-back table needs, so it has to run before WriteReport.
 */
#include "tools/balance/Report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/IslandLayout.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tools/balance/SvgChart.h"

namespace tools {

// Takes its own copy because sorting reorders it. An odd count has a middle value: 4, 1, 3 sorts
// to 1, 3, 4 with median 3. An even count averages the middle two: 1, 2, 4, 9 gives (2 + 4) / 2 =
// 3.
Spread SpreadOf(std::vector<double> v) {
  Spread s;
  s.count = static_cast<int>(v.size());
  // Returning here keeps the indexing below off an empty vector; n / 2 - 1 would wrap around for n
  // = 0.
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  s.min = v.front();
  s.max = v.back();
  return s;
}

namespace {

// Formats in its own stream, so the precision a table has set on md is neither used nor changed:
// 5400 becomes 90.0.
std::string Minutes(double seconds) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(1) << seconds / 60.0;
  return o.str();
}

std::set<UnlockKey> AllUnlocks(const std::vector<RunStats>& runs) {
  std::set<UnlockKey> keys;
  for (auto& r : runs)
    for (auto& [k, t] : r.unlockTimes) keys.insert(k);
  return keys;
}

// Openings sorted by their median time, so the table reads as the game's timeline.
std::vector<std::pair<UnlockKey, Spread>> Timeline(const std::vector<RunStats>& runs) {
  std::vector<std::pair<UnlockKey, Spread>> rows;
  // Each key comes from at least one run, so times is not empty after the loop, and its size is
  // the number of runs that reached the opening.
  for (auto& key : AllUnlocks(runs)) {
    std::vector<double> times;
    for (auto& r : runs)
      if (auto it = r.unlockTimes.find(key); it != r.unlockTimes.end()) times.push_back(it->second);
    rows.emplace_back(key, SpreadOf(times));
  }
  std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) {
    // Island decides first; the median only orders openings within the same island.
    return a.first.island != b.first.island ? a.first.island < b.first.island : a.second.median < b.second.median;
  });
  return rows;
}

void UnlockTable(std::ostream& md, const std::vector<RunStats>& runs) {
  md << "## Time to each opening (minutes of game time)\n\n"
     << "| island | opening | median | min | max | runs reaching it |\n|---|---|---|---|---|---|\n";
  for (auto& [key, s] : Timeline(runs))
    md << "| " << key.island << " | " << key.Label() << " | " << Minutes(s.median) << " | " << Minutes(s.min) << " | "
       << Minutes(s.max) << " | " << s.count << "/" << runs.size() << " |\n";
  std::vector<double> tutorial;
  // A negative tutorialEnd means the run never finished it, so it stays out of the median and the
  // count.
  for (auto& r : runs)
    if (r.tutorialEnd >= 0) tutorial.push_back(r.tutorialEnd);
  const Spread t = SpreadOf(tutorial);
  md << "\nTutorial finished in " << t.count << "/" << runs.size() << " runs, median " << Minutes(t.median)
     << " min.\n\n";
}

// A season ends when every island is open; the next one starts when the bot takes the offer, at once.
void SeasonTable(std::ostream& md, const std::vector<RunStats>& runs) {
  size_t seasons = 0;
  // The longest list sets the number of rows; runs that ended fewer seasons drop out of the later
  // ones. With runs ending 2, 1 and 0 seasons, season 1 shows 2/3 and season 2 shows 1/3.
  for (auto& r : runs) seasons = std::max(seasons, r.seasonEnds.size());
  md << "## Time to the end of each season (every island open; minutes of game time)\n\n";
  if (seasons == 0) {
    md << "No run reached the end of a season.\n\n";
    return;
  }
  md << "| season | median | min | max | runs reaching it |\n|---|---|---|---|---|\n";
  for (size_t n = 0; n < seasons; ++n) {
    std::vector<double> times;
    for (auto& r : runs)
      if (n < r.seasonEnds.size()) times.push_back(r.seasonEnds[n]);
    const Spread s = SpreadOf(times);
    md << "| " << n + 1 << " | " << Minutes(s.median) << " | " << Minutes(s.min) << " | " << Minutes(s.max) << " | "
       << s.count << "/" << runs.size() << " |\n";
  }
  md << "\n";
}

void IncomeTable(std::ostream& md, const std::vector<RunStats>& runs) {
  std::set<int> islands;
  for (auto& r : runs)
    for (auto& [i, s] : r.secondsOnIsland) islands.insert(i);
  md << "## Income per minute on each island (cash collected from tables)\n\n"
     << "| island | median | min | max | median minutes there |\n|---|---|---|---|---|\n";
  for (int island : islands) {
    std::vector<double> rates, stays;
    for (auto& r : runs) {
      auto stay = r.secondsOnIsland.find(island);
      // Runs without time on the island say nothing about its rate and would divide by zero. A run
      // that stayed but collected nothing still counts, as 0.
      if (stay == r.secondsOnIsland.end() || stay->second <= 0) continue;
      auto income = r.income.find(island);
      // Cash over minutes: 300 collected in 120 s is 300 / 2 = 150 per minute.
      rates.push_back((income == r.income.end() ? 0.0 : income->second) / (stay->second / 60.0));
      stays.push_back(stay->second);
    }
    const Spread s = SpreadOf(rates);
    md << "| " << island << " | " << std::fixed << std::setprecision(1) << s.median << " | " << s.min << " | " << s.max
       << " | " << Minutes(SpreadOf(stays).median) << " |\n";
  }
  md << "\n";
}

void EliminationTable(std::ostream& md, const std::vector<RunStats>& runs) {
  std::set<std::string> rooms;
  for (auto& r : runs)
    for (auto& [room, n] : r.eliminations) rooms.insert(room);
  md << "## Eliminations per minute by room kind\n\n| room | median | min | max |\n|---|---|---|---|\n";
  for (auto& room : rooms) {
    std::vector<double> rates;
    for (auto& r : runs) {
      auto it = r.eliminations.find(room);
      // Divides by the length of the whole run, not by time spent in the room: 30 eliminations in
      // 600 s give 3.00. A run without this room kind counts as 0.
      if (r.endTime > 0) rates.push_back((it == r.eliminations.end() ? 0 : it->second) / (r.endTime / 60.0));
    }
    const Spread s = SpreadOf(rates);
    md << "| " << room << " | " << std::fixed << std::setprecision(2) << s.median << " | " << s.min << " | " << s.max
       << " |\n";
  }
  md << "\n";
}

void HireTable(std::ostream& md, const std::vector<RunStats>& runs) {
  std::map<std::pair<int, std::string>, std::vector<double>> prices;
  for (auto& r : runs)
    for (auto& h : r.hires) prices[{h.island, h.kind}].push_back(h.price);
  md << "## Hires and prices paid\n\n| island | kind | hires per run | median price | min | max |\n"
     << "|---|---|---|---|---|---|\n";
  // Prices of all runs are pooled, so the median is over hires, not over runs. Hires per run
  // divides by every run, including those without such a hire: 24 hires in 16 runs show 1.5.
  for (auto& [key, v] : prices) {
    const Spread s = SpreadOf(v);
    md << "| " << key.first << " | " << key.second << " | " << std::fixed << std::setprecision(1)
       << static_cast<double>(v.size()) / static_cast<double>(runs.size()) << " | " << std::setprecision(0) << s.median
       << " | " << s.min << " | " << s.max << " |\n";
  }
  md << "\n";
}

// When each upgrade level is bought, over the runs that bought it.
void UpgradeTable(std::ostream& md, const std::vector<RunStats>& runs) {
  std::map<std::tuple<int, std::string, int>, std::pair<std::vector<double>, std::vector<double>>> bought;
  for (auto& r : runs)
    for (auto& u : r.upgrades) {
      auto& [times, prices] = bought[{u.island, u.kind, u.level}];
      times.push_back(u.t);
      prices.push_back(u.price);
    }
  md << "## Upgrades bought (minutes of game time)\n\n";
  if (bought.empty()) {
    md << "No run bought an upgrade.\n\n";
    return;
  }
  md << "| island | upgrade | level | price | median | min | max | runs buying it "
        "|\n|---|---|---|---|---|---|---|---|\n";
  for (auto& [key, values] : bought) {
    const auto& [island, kind, level] = key;
    const Spread t = SpreadOf(values.first);
    md << "| " << island << " | " << kind << " | " << level << " | " << std::fixed << std::setprecision(0)
       << SpreadOf(values.second).median << " | " << Minutes(t.median) << " | " << Minutes(t.min) << " | "
       << Minutes(t.max) << " | " << t.count << "/" << runs.size() << " |\n";
  }
  md << "\n";
}

// Each worker by island, kind and how-manyth: when the bot first bought it and for how much (a new season hires
// the island's workers again; a run counts once).
void WorkerHireTable(std::ostream& md, const std::vector<RunStats>& runs) {
  using Key = std::tuple<int, std::string, int>;
  std::map<Key, std::vector<const WorkerHireRecord*>> bought;
  for (auto& r : runs) {
    // Rebuilt for each run; insert reports false for a repeat, so the earliest record in trace
    // order is the one kept. The stored pointers refer into runs, which outlives the table.
    std::set<Key> seen;
    for (auto& h : r.workerHires)
      if (seen.insert({h.island, h.kind, h.count}).second) bought[{h.island, h.kind, h.count}].push_back(&h);
  }
  md << "## When each worker is hired (minutes of game time)\n\n"
     << "| island | worker | median | min | max | runs hiring it | price |\n|---|---|---|---|---|---|---|\n";
  for (auto& [key, hires] : bought) {
    std::vector<double> times;
    for (const WorkerHireRecord* h : hires) times.push_back(h->t);
    const Spread s = SpreadOf(times);
    // The price is that of the first run in the list that hired this worker, not a median; the
    // list is not empty, as its key was created by a push.
    md << "| " << std::get<0>(key) << " | " << std::get<1>(key) << " " << std::get<2>(key) << " | " << Minutes(s.median)
       << " | " << Minutes(s.min) << " | " << Minutes(s.max) << " | " << s.count << "/" << runs.size() << " | "
       << hires.front()->price << " |\n";
  }
  if (bought.empty()) md << "| - | no worker was hired | | | | 0/" << runs.size() << " | |\n";
  md << "\n";
}

// Income per minute on each island before its first worker and after, over the runs that spent time in each.
void WorkerIncomeTable(std::ostream& md, const std::vector<RunStats>& runs) {
  std::set<int> islands;
  for (auto& r : runs)
    for (auto& [i, w] : r.workers) islands.insert(i);
  md << "## Income per minute with and without workers\n\n"
     << "| island | without workers (median) | with workers (median) | runs with workers |\n|---|---|---|---|\n";
  for (int island : islands) {
    std::vector<double> without, with;
    for (auto& r : runs) {
      auto it = r.workers.find(island);
      if (it == r.workers.end()) continue;
      const WorkerSplit& w = it->second;
      // Each half needs time in it, or it would divide by zero. A run with 200 cash in 600 s
      // before the first worker and 300 in 300 s after gives 20 and 60 per minute.
      if (w.secondsWithout > 0) without.push_back(w.incomeWithout / (w.secondsWithout / 60.0));
      if (w.secondsWith > 0) with.push_back(w.incomeWith / (w.secondsWith / 60.0));
    }
    md << "| " << island << " | " << std::fixed << std::setprecision(1) << SpreadOf(without).median << " | ";
    // An empty list has a median of 0, which would read as no income, so a dash is shown instead.
    if (with.empty()) md << "- | 0/" << runs.size() << " |\n";
    else md << SpreadOf(with).median << " | " << with.size() << "/" << runs.size() << " |\n";
  }
  md << "\n";
}

// A welcome-back on arriving at each island, at the island's measured income: what the breaks pay.
void WelcomeBackTable(std::ostream& md, const std::vector<RunStats>& runs, const WelcomeBackTerms& welcome) {
  // In seconds, as are the away times: kHour / 12 is 300 s, the 5 min column.
  constexpr int64_t kHour = 3600;
  md << "## What a welcome-back pays\n\n"
     << "A break pays " << std::fixed << std::setprecision(0) << welcome.rules.incomeShare * 100
     << " % of the island's measured income for the time away (at most 3 h), and never more than "
     << welcome.rules.leftShare * 100 << " % of what is left to open (x2 with a video). On arrival at each island, at "
     << "its median income in these runs:\n\n"
     << "| island | income per second | left to open | 5 min away | 1 h away | 3 h away |\n"
     << "|---|---|---|---|---|---|\n";
  for (const auto& [island, left] : welcome.leftOnArrival) {
    std::vector<double> rates;
    for (auto& r : runs) {
      auto stay = r.secondsOnIsland.find(island);
      auto income = r.income.find(island);
      // Income per second here, unlike the per-minute tables. Only runs with both time and income
      // on the island count; with none, the rate is 0.
      if (stay != r.secondsOnIsland.end() && stay->second > 0 && income != r.income.end())
        rates.push_back(income->second / stay->second);
    }
    const double rate = SpreadOf(rates).median;
    md << "| " << island << " | " << std::setprecision(2) << rate << " | " << left;
    for (int64_t away : {kHour / 12, kHour, 3 * kHour})
      md << " | " << GGame::WelcomeBackPay(welcome.rules, rate, away, left);
    md << " |\n";
  }
  md << "\n";
}

// A file that did not open also fails the write, so one check on the stream covers both.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::ofstream out(path);
  out << text;
  if (!out) error = "cannot write " + path.string();
  return static_cast<bool>(out);
}

bool BalanceCharts(const std::filesystem::path& dir, const std::vector<RunStats>& runs, std::ostream& md,
                   std::string& error) {
  std::set<int> islands;
  for (auto& r : runs)
    for (auto& [i, s] : r.balances) islands.insert(i);
  if (islands.empty()) islands.insert(1);  // an empty chart still tells the designer no cash moved
  md << "## Balances over time\n\nSolid: spendable; dashed: banked; one colour per run.\n\n";
  for (int island : islands) {
    std::vector<Series> series;
    // A run's colour follows its index in runs, so it is the same on every island, and its solid
    // and dashed lines share it.
    for (size_t i = 0; i < runs.size(); ++i) {
      auto it = runs[i].balances.find(island);
      if (it == runs[i].balances.end()) continue;
      Series spend{"run " + std::to_string(i + 1) + " spendable", {}, RunColour(static_cast<int>(i)), false};
      Series bank{"run " + std::to_string(i + 1) + " banked", {}, RunColour(static_cast<int>(i)), true};
      for (auto& p : it->second) {
        spend.points.emplace_back(p.t / 60.0, p.spendable);
        bank.points.emplace_back(p.t / 60.0, p.banked);
      }
      series.push_back(std::move(spend));
      series.push_back(std::move(bank));
    }
    // The link uses the bare file name, which works because report.md is written to the same
    // folder.
    const std::string name = "balance-island" + std::to_string(island) + ".svg";
    if (!WriteFile(dir / name, LineChart("Island " + std::to_string(island) + " balances", "minutes", "cash", series),
                   error))
      return false;
    md << "![island " << island << "](" << name << ")\n\n";
  }
  return true;
}

bool UnlockChart(const std::filesystem::path& dir, const std::vector<RunStats>& runs, std::ostream& md,
                 std::string& error) {
  std::vector<Bar> bars;
  // Timeline gives the bars the order of the table. Bar takes low, mid, high, hence min before
  // median, in minutes.
  for (auto& [key, s] : Timeline(runs))
    bars.push_back({"island " + std::to_string(key.island) + " " + key.Label(), s.min / 60, s.median / 60, s.max / 60});
  if (!WriteFile(dir / "unlock-times.svg", BarChart("Time to each opening (median, min-max)", "minutes", bars), error))
    return false;
  md << "## Unlock timeline\n\n![unlock times](unlock-times.svg)\n";
  return true;
}

}  // namespace

bool ReadWelcomeBackTerms(WelcomeBackTerms& terms, std::string& error) {
  eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());  // a fresh profile: every island as on arrival
  GGame::Game::User().Init();
  GGame::ContentError problem;
  auto layouts = GGame::LoadAllIslandLayouts(problem);
  // Each step runs only when the one before gave a value, so the first failure ends the chain and
  // a single check of welcome covers all three.
  auto rules = layouts ? GGame::ReadProgression(*layouts, problem) : std::nullopt;
  auto welcome = rules ? GGame::ReadWelcomeBackRules(problem) : std::nullopt;
  if (!welcome) {
    error = "content error: " + problem.Message();
    return false;
  }
  // IslandCount and LeftToOpen are asked after the rules just read are put in place; rules is
  // moved from here and not used again.
  GGame::UseRules(std::move(*rules));
  terms.rules = *welcome;
  for (int island = 1; island <= GGame::Rules().IslandCount(); ++island)
    terms.leftOnArrival[island] = GGame::LeftToOpen(island);
  return true;
}

// The text is collected in memory first. A chart that cannot be written ends the call before
// report.md is touched, so a report is not saved with links to charts that failed.
bool WriteReport(const std::filesystem::path& dir, const std::vector<RunStats>& runs, double seconds,
                 const WelcomeBackTerms& welcome, std::string& error) {
  std::ostringstream md;
  md << "# Balance report\n\n"
     << runs.size() << " autoplay runs of " << Minutes(seconds) << " minutes of game time each.\n\n";
  int malformed = 0;
  for (auto& r : runs) malformed += r.malformedLines;
  if (malformed) md << "Note: " << malformed << " trace lines could not be read and were skipped.\n\n";
  UnlockTable(md, runs);
  SeasonTable(md, runs);
  IncomeTable(md, runs);
  EliminationTable(md, runs);
  HireTable(md, runs);
  UpgradeTable(md, runs);
  WorkerHireTable(md, runs);
  WorkerIncomeTable(md, runs);
  WelcomeBackTable(md, runs, welcome);
  if (!BalanceCharts(dir, runs, md, error) || !UnlockChart(dir, runs, md, error)) return false;
  return WriteFile(dir / "report.md", md.str(), error);
}

}  // namespace tools
