/*
 * Feeds hand-written traces, one JSON object to a line, to ReadTrace and checks the statistics
 * that come out, then hands such statistics to WriteReport and looks for exact table rows in the
 * Markdown it writes. The expected numbers are worked out by hand from the traces, so changing an
 * event's time or amount means changing the checks that rest on it. Traces give times in seconds,
 * while the report's tables show them in minutes. The report tests write to a directory of their
 * own under the system's temporary path and remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tools/balance/Report.h"
#include "tools/balance/TraceStats.h"

using namespace tools;

namespace {

// Holds a broken line and a repeated unlock on purpose, to show that reading carries on past both.
// On island 1 the bank goes from 170 to 180, an income of 10: the first balance is only the
// starting point.
const char* kTrace = R"({"t":0.0,"ev":"start","island":1,"finishGuide":false}
{"t":30.0,"ev":"hire","kind":"recruiter","island":1,"price":13}
{"t":60.0,"ev":"unlock","kind":"BusStop","idx":1,"island":1}
{"t":90.0,"ev":"cash","island":1,"spendable":170,"banked":170}
{"t":95.0,"ev":"cash","island":1,"spendable":180,"banked":180}
not json at all
{"t":100.0,"ev":"elimination","room":"WoodenGame","idx":1}
{"t":120.0,"ev":"unlock","kind":"BusStop","idx":1,"island":1}
{"t":180.0,"ev":"upgrade","kind":"WalkSpeed","island":1,"level":1,"price":30}
{"t":200.0,"ev":"unlock","kind":"UnlockPort","idx":2,"island":1,"part":2}
{"t":240.0,"ev":"travel","island":2}
{"t":300.0,"ev":"cash","island":2,"spendable":150,"banked":150}
{"t":330.0,"ev":"all_islands_open"}
{"t":331.0,"ev":"season","season":2}
{"t":360.0,"ev":"quit","frames":21600}
)";

// Island 1: 60 s without workers earning 10, a leader at 60 s, then 120 s earning 40 with it.
const char* kWorkerTrace = R"({"t":0.0,"ev":"start","island":1,"finishGuide":true}
{"t":30.0,"ev":"cash","island":1,"spendable":100,"banked":100}
{"t":50.0,"ev":"cash","island":1,"spendable":110,"banked":110}
{"t":60.0,"ev":"worker_hire","island":1,"kind":"leader","count":1,"price":100,"spendable":10}
{"t":61.0,"ev":"cash","island":1,"spendable":10,"banked":10}
{"t":150.0,"ev":"cash","island":1,"spendable":50,"banked":50}
{"t":180.0,"ev":"travel","island":2}
{"t":240.0,"ev":"quit","frames":14400}
)";

RunStats Read(const std::string& text) {
  std::istringstream in(text);
  return ReadTrace(in);
}

}  // namespace

TEST(BalanceReport, TraceGivesFirstUnlockTimesIncomeAndTimeOnEachIsland) {
  RunStats s = Read(kTrace);
  EXPECT_EQ(s.malformedLines, 1);
  // The extra parentheses keep the commas of the braced key from splitting the macro's arguments.
  EXPECT_DOUBLE_EQ((s.unlockTimes[{1, "BusStop", 1}]), 60.0);  // the repeat at 120 s is not a new opening
  EXPECT_DOUBLE_EQ((s.unlockTimes[{1, "UnlockPort", 2}]), 200.0);
  EXPECT_DOUBLE_EQ(s.income[1], 10.0);  // rises of the banked balance only
  // Island 1 lasts from the start to the travel at 240 s, and island 2 from there to the quit at
  // 360 s.
  EXPECT_DOUBLE_EQ(s.secondsOnIsland[1], 240.0);
  EXPECT_DOUBLE_EQ(s.secondsOnIsland[2], 120.0);
  EXPECT_EQ(s.eliminations["WoodenGame"], 1);
  // The season ends when all islands are open, at 330 s, not at the season event one second later.
  EXPECT_EQ(s.seasonEnds, std::vector<double>{330.0});
  // An ASSERT, because the next line would read past the end of an empty list.
  ASSERT_EQ(s.hires.size(), 1u);
  EXPECT_EQ(s.hires[0].price, 13);
  ASSERT_EQ(s.upgrades.size(), 1u);
  EXPECT_EQ(s.upgrades[0].kind, "WalkSpeed");
  EXPECT_EQ(s.upgrades[0].level, 1);
}

TEST(BalanceReport, WorkerHiresSplitTheIslandsIncomeIntoWithoutAndWith) {
  RunStats s = Read(kWorkerTrace);
  ASSERT_EQ(s.workerHires.size(), 1u);
  EXPECT_EQ(s.workerHires[0].kind, "leader");
  EXPECT_EQ(s.workerHires[0].count, 1);
  EXPECT_DOUBLE_EQ(s.workerHires[0].t, 60.0);
  // The hire at 60 s divides the island: 100 to 110 falls before it and 10 to 50 after it. The
  // drop from 110 to 10 counts for neither side.
  const WorkerSplit& w = s.workers[1];
  EXPECT_DOUBLE_EQ(w.incomeWithout, 10.0);
  EXPECT_DOUBLE_EQ(w.secondsWithout, 60.0);
  EXPECT_DOUBLE_EQ(w.incomeWith, 40.0);  // the price paid is no loss of income
  EXPECT_DOUBLE_EQ(w.secondsWith, 120.0);
  // A leader hired on island 1 does not count for island 2, so its 60 s up to the quit are all
  // without workers.
  EXPECT_DOUBLE_EQ(s.workers[2].secondsWith, 0.0);
  EXPECT_DOUBLE_EQ(s.workers[2].secondsWithout, 60.0);

  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("balance-workers-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  ASSERT_TRUE(WriteReport(dir, {s}, 240, WelcomeBackTerms{}, error)) << error;
  std::ifstream md(dir / "report.md");
  std::stringstream text;
  text << md.rdbuf();
  EXPECT_NE(text.str().find("| 1 | leader 1 | 1.0 | 1.0 | 1.0 | 1/1 | 100 |"), std::string::npos) << text.str();
  // Income per minute: 10 coins in 60 s give 10.0 without workers, 40 coins in 120 s give 20.0
  // with them.
  EXPECT_NE(text.str().find("| 1 | 10.0 | 20.0 | 1/1 |"), std::string::npos) << text.str();
  std::filesystem::remove_all(dir);
}

TEST(BalanceReport, SpreadTakesTheMiddleOfEvenAndOddCounts) {
  EXPECT_DOUBLE_EQ(SpreadOf({3, 1, 2}).median, 2.0);
  // An even count has no middle value, so the two nearest are averaged: (2 + 3) / 2.
  EXPECT_DOUBLE_EQ(SpreadOf({4, 1, 2, 3}).median, 2.5);
  Spread s = SpreadOf({});
  EXPECT_EQ(s.count, 0);
}

TEST(BalanceReport, WritesMarkdownAndCharts) {
  const auto dir = std::filesystem::temp_directory_path() / ("balance-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  // Half of the income, at most a tenth of what is left: island 1 earns 10 coins in 240 s.
  const WelcomeBackTerms welcome{.rules = {.incomeShare = 0.5, .leftShare = 0.1}, .leftOnArrival = {{1, 572}}};
  // Both runs are the same trace, so median, min and max agree in each row and the last column
  // reads 2/2.
  ASSERT_TRUE(WriteReport(dir, {Read(kTrace), Read(kTrace)}, 360, welcome, error)) << error;
  std::ifstream md(dir / "report.md");
  std::stringstream text;
  text << md.rdbuf();
  EXPECT_NE(text.str().find("| 1 | BusStop 1 | 1.0 | 1.0 | 1.0 | 2/2 |"), std::string::npos) << text.str();
  // 10 coins / 240 s shows as 0.04. The cap is a tenth of 572, 57.2, shown as 57; the 6 is still
  // below it.
  EXPECT_NE(text.str().find("| 1 | 0.04 | 572 | 6 | 57 | 57 |"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("| 1 | WalkSpeed | 1 | 30 | 3.0 | 3.0 | 3.0 | 2/2 |"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("| season | median | min | max | runs reaching it |\n|---|---|---|---|---|\n"
                            "| 1 | 5.5 | 5.5 | 5.5 | 2/2 |"),
            std::string::npos)
      << text.str();
  EXPECT_TRUE(std::filesystem::exists(dir / "unlock-times.svg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "balance-island1.svg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "balance-island2.svg"));
  std::filesystem::remove_all(dir);
}
