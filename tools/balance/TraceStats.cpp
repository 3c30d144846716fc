/*
 * Folds a trace, one JSON event per line, into the statistics of a single run. ReadTrace feeds the
 * parsed lines to Reader in file order, and Take sorts each by its event name into counters, lists
 * and maps. Reader remembers the current island, the arrival time and each island's first worker,
 * so events have to come in time order, and Finish has to close the last stay.
 */
#include "tools/balance/TraceStats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tools {

std::string UnlockKey::Label() const { return kind + " " + std::to_string(idx); }

namespace {

using nlohmann::json;

// A missing field or one that is not a number gives the fallback, so an odd event does not stop
// the reading.
int IntField(const json& e, const char* name, int fallback = 0) {
  auto it = e.find(name);
  return it != e.end() && it->is_number() ? it->get<int>() : fallback;
}

std::string StringField(const json& e, const char* name) {
  auto it = e.find(name);
  return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

class Reader {
public:
  RunStats stats;

  void Take(const json& e) {
    const double t = e.value("t", 0.0);
    stats.endTime = std::max(stats.endTime, t);
    const std::string ev = StringField(e, "ev");
    if (ev == "start") Arrive(IntField(e, "island", 1), t);
    else if (ev == "travel") Arrive(IntField(e, "island", island_), t);
    else if (ev == "unlock") Unlock(e, t);
    else if (ev == "cash") Cash(e, t);
    else if (ev == "elimination") ++stats.eliminations[StringField(e, "room")];
    else if (ev == "hire")
      stats.hires.push_back({t, IntField(e, "island"), StringField(e, "kind"), IntField(e, "price")});
    else if (ev == "upgrade")
      stats.upgrades.push_back(
          {t, IntField(e, "island"), StringField(e, "kind"), IntField(e, "level"), IntField(e, "price")});
    else if (ev == "worker_hire") WorkerHire(e, t);
    else if (ev == "tutorial_end" && stats.tutorialEnd < 0) stats.tutorialEnd = t;
    else if (ev == "all_islands_open") stats.seasonEnds.push_back(t);
  }

  // Stay leaves arrivedAt_ alone, so a second call would count the last stay twice.
  void Finish() { Stay(stats.endTime); }

private:
  void Arrive(int island, double t) {
    // Closes the stay on the old island before island_ and arrivedAt_ are overwritten.
    Stay(t);
    island_ = island;
    arrivedAt_ = t;
  }

  // The time on the island since arrival ends at t; the part after its first worker counts as with workers.
  void Stay(double t) {
    if (island_ <= 0) return;
    stats.secondsOnIsland[island_] += t - arrivedAt_;
    const auto first = firstWorker_.find(island_);
    // Arrival at 100, first worker at 160 and departure at 400 give 60 s without and 240 s with.
    // On a return at 500 the clamp lifts 160 to 500, so the whole stay counts as with workers.
    const double split = first == firstWorker_.end() ? t : std::clamp(first->second, arrivedAt_, t);
    WorkerSplit& w = stats.workers[island_];
    w.secondsWithout += split - arrivedAt_;
    w.secondsWith += t - split;
  }

  void WorkerHire(const json& e, double t) {
    const int island = IntField(e, "island", island_);
    stats.workerHires.push_back({t, island, StringField(e, "kind"), IntField(e, "count"), IntField(e, "price")});
    firstWorker_.try_emplace(island, t);
  }

  void Unlock(const json& e, double t) {
    UnlockKey key{IntField(e, "island", island_), StringField(e, "kind"), IntField(e, "idx")};
    if (e.contains("part")) key.idx = IntField(e, "part");
    stats.unlockTimes.try_emplace(key, t);
  }

  void Cash(const json& e, double t) {
    const int island = IntField(e, "island", island_);
    const int banked = IntField(e, "banked");
    auto& series = stats.balances[island];
    // Only rises count as income: banked going 100, 150, 120, 130 adds 50 + 10 = 60. The first
    // point has nothing to compare with and adds nothing.
    if (!series.empty() && banked > series.back().banked) {
      stats.income[island] += banked - series.back().banked;
      WorkerSplit& w = stats.workers[island];
      (firstWorker_.contains(island) ? w.incomeWith : w.incomeWithout) += banked - series.back().banked;
    }
    series.push_back({t, IntField(e, "spendable"), banked});
  }

  int island_ = 0;
  double arrivedAt_ = 0;
  std::map<int, double> firstWorker_;  // per island
};

}  // namespace

RunStats ReadTrace(std::istream& in) {
  Reader reader;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // With exceptions off, a bad line comes back as a discarded value.
    json e = json::parse(line, nullptr, false);
    if (e.is_discarded() || !e.is_object()) {
      ++reader.stats.malformedLines;
      continue;
    }
    reader.Take(e);
  }
  reader.Finish();
  return reader.stats;
}

}  // namespace tools
