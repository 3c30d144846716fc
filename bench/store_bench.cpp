// Cost of preference store operations on a real SQLite file (WAL, synchronous=NORMAL). Each benchmark runs
// repeatedly; read the median line.

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

class BenchDir {
public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "crowd-bench-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  std::filesystem::path File() const { return m_path / "prefs.sqlite3"; }

private:
  std::filesystem::path m_path;
};

// One committed write, as every value assignment outside a group does.
void StoreWrite(benchmark::State& state) {
  BenchDir dir;
  eng::SqlitePreferenceStore store(dir.File());
  int value = 0;
  for (auto _ : state) store.SetInt("Coins1", ++value);
}

// A cash bundle leaving a table: the table's height and both balances in one transaction.
void StoreGroupOfThreeWrites(benchmark::State& state) {
  BenchDir dir;
  eng::SqlitePreferenceStore store(dir.File());
  int value = 0;
  for (auto _ : state) {
    eng::PreferenceTransaction group(store);
    ++value;
    store.SetInt("MoneyTable1_1", value);
    store.SetInt("Coins1", value);
    store.SetInt("Coins1_1", value);
  }
}

void StoreRead(benchmark::State& state) {
  BenchDir dir;
  eng::SqlitePreferenceStore store(dir.File());
  store.SetInt("Coins1", 190);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Coins1"));
}

// Baseline: what the store costs over a plain map.
void MemoryStoreWrite(benchmark::State& state) {
  eng::MemoryPreferenceStore store;
  int value = 0;
  for (auto _ : state) store.SetInt("Coins1", ++value);
}

}  // namespace

BENCHMARK(StoreWrite)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(StoreGroupOfThreeWrites)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(StoreRead)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(MemoryStoreWrite)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
