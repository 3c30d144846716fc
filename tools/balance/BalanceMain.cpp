// crowd-isles-balance: plays N seeded autoplay sessions headless and fast, in parallel, and writes a report of
// the game's balance (unlock timeline, income, eliminations, hires, charts) that a designer reads after editing
// content/.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <unistd.h>

#include "tools/balance/Report.h"
#include "tools/balance/RunPool.h"
#include "tools/balance/TraceStats.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  int runs = 16;
  double seconds = 5400;
  fs::path out = "report";
  // hardware_concurrency may return 0 when the count is unknown, so the floor of 1 keeps at least
  // one session running.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  uint64_t seedBase = 1;
  fs::path game;
};

// The game binary sits beside the tools in the build tree: <build>/tools/balance -> <build>/app/crowd-isles.
fs::path DefaultGame() {
  // The error_code overload reports a failure instead of throwing; the fallback is then a bare
  // name, looked up in the current directory. Three parent_path calls strip the tool's file name,
  // then balance, then tools.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path("crowd-isles") : self.parent_path().parent_path().parent_path() / "app" / "crowd-isles";
}

// Prepares one folder per session and the command line that fills it; prefs, trace and log are
// kept apart so that parallel sessions do not share files.
std::vector<tools::RunSpec> Plan(const Options& o) {
  std::vector<tools::RunSpec> specs;
  for (int i = 0; i < o.runs; ++i) {
    const fs::path dir = o.out / "runs" / ("run" + std::to_string(i + 1));
    fs::create_directories(dir);
    fs::remove(dir / "prefs.sqlite3");  // every run starts from a fresh install
    // Seeds count up from seedBase: with 5 and three runs, run1 to run3 play seeds 5, 6 and 7.
    specs.push_back({{o.game.string(), "--headless", "--fast", "--autoplay", "--seed",
                      std::to_string(o.seedBase + static_cast<uint64_t>(i)), "--seconds", std::to_string(o.seconds),
                      "--prefs", (dir / "prefs.sqlite3").string(), "--trace", (dir / "trace.jsonl").string()},
                     dir / "log.txt"});
  }
  return specs;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.game = DefaultGame();
  CLI::App cli{"Balance report: seeded autoplay sessions, their unlock timeline, income and charts"};
  cli.add_option("--runs", o.runs, "number of sessions")->check(CLI::Range(1, 1000));
  cli.add_option("--seconds", o.seconds, "game seconds per session")->check(CLI::PositiveNumber);
  cli.add_option("--out", o.out, "report folder (created)");
  cli.add_option("--jobs", o.jobs, "sessions at once")->check(CLI::Range(1, 256));
  cli.add_option("--seed", o.seedBase, "seed of the first session; the others count up");
  cli.add_option("--game", o.game, "game binary (default: the one in this build)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also raises ParseError for --help, where exit returns 0; a real argument error becomes
    // status 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  if (!fs::exists(o.game)) {
    std::cerr << "no game binary at " << o.game << " (give it with --game)\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(o.out, ec);
  if (ec) {
    std::cerr << "cannot create " << o.out << ": " << ec.message() << "\n";
    return 1;
  }
  const auto specs = Plan(o);
  std::cout << "playing " << o.runs << " sessions of " << o.seconds << " s, " << o.jobs << " at a time\n";
  const auto outcomes = tools::RunAll(specs, o.jobs);
  std::vector<tools::RunStats> stats;
  int failed = 0;
  // Outcomes match specs by index. A failed session is counted and named, yet whatever trace it
  // left still goes into the statistics; a session whose trace cannot be opened adds none.
  for (size_t i = 0; i < specs.size(); ++i) {
    if (outcomes[i].exitCode != 0) {
      ++failed;
      std::cerr << "session " << i + 1 << " ended with status " << outcomes[i].exitCode << " (see " << specs[i].logPath
                << ")\n";
    }
    std::ifstream trace(specs[i].logPath.parent_path() / "trace.jsonl");
    if (trace) stats.push_back(tools::ReadTrace(trace));
  }
  std::string error;
  tools::WelcomeBackTerms welcome;
  // The report is written only if the terms could be read; error holds the reason from whichever
  // call failed.
  if (!tools::ReadWelcomeBackTerms(welcome, error) || !tools::WriteReport(o.out, stats, o.seconds, welcome, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "report written to " << (o.out / "report.md") << "\n";
  // Failed sessions give status 1 even though the report was written.
  return failed == 0 ? 0 : 1;
}
