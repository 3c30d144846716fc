/*
 * Turns the workers' JSON into checked price lists and paces, and answers lookups by island and
 * level. ReadWorkerRules parses the document, then a Reader checks the islands and after them the
 * levels; the first bad entry fills the shared ContentError and ends the read. The lookups rely on
 * what the Reader enforced, namely islands in order from 1 and at least one level, yet still
 * accept numbers outside the lists.
 */
#include "game/crowd/WorkerRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/Content.h"
#include "game/core/ContentRules.h"
#include "game/core/PlayerController.h"

namespace GGame {
namespace {

const std::vector<int> kNoPrices;

class Reader {
public:
  explicit Reader(ContentError& error) : error_(error) {}

  // Returns false so that a check can record its error and leave in one statement; callers pass
  // that false upward untouched.
  bool Fail(const std::string& entry, const std::string& what) {
    error_ = {(ContentRoot() / WorkerRules::kPath).string(), entry, what};
    return false;
  }

  bool Prices(const nlohmann::json& island, const char* key, const std::string& at, std::vector<int>& out) {
    const auto it = island.find(key);
    if (it == island.end()) return true;  // an island may sell one kind only
    if (!it->is_array()) return Fail(at + "/" + key, "expected a list of prices");
    for (size_t i = 0; i < it->size(); ++i) {
      const nlohmann::json& price = (*it)[i];
      // The type test comes first because get throws on a non-number such as a string. The range
      // is tested as long long, so the later get<int> cannot cut off a large value.
      if (!price.is_number_integer() || price.get<long long>() < 1 || price.get<long long>() > 1'000'000'000)
        return Fail(at + "/" + key + "/" + std::to_string(i), "expected a whole price of 1 or more");
      out.push_back(price.get<int>());
    }
    return true;
  }

  bool Islands(const nlohmann::json& doc, WorkerRules& rules) {
    const auto it = doc.find("islands");
    if (it == doc.end() || !it->is_array()) return Fail("/islands", "expected a list of islands");
    for (size_t i = 0; i < it->size(); ++i) {
      const std::string at = "/islands/" + std::to_string(i);
      const nlohmann::json& island = (*it)[i];
      if (!island.is_object()) return Fail(at, "expected an object");
      const auto number = island.find("island");
      // Prices finds an island by position, so the entry at index 0 must say 1, the next 2, and so
      // on; a gap or a swap would sell at another island's prices.
      if (number == island.end() || !number->is_number_integer() ||
          number->get<long long>() != static_cast<long long>(i + 1))
        return Fail(at + "/island", "expected " + std::to_string(i + 1) + ": islands are listed in order from 1");
      WorkerRules::IslandPrices prices;
      if (!Prices(island, "leaderPrices", at, prices.leaders) ||
          !Prices(island, "collectorPrices", at, prices.collectors))
        return false;
      rules.islands.push_back(std::move(prices));
    }
    return true;
  }

  bool Levels(const nlohmann::json& doc, WorkerRules& rules) {
    const auto it = doc.find("levels");
    if (it == doc.end() || !it->is_array() || it->empty()) return Fail("/levels", "expected a list of worker levels");
    // WorkerRules starts out with one default level, which would otherwise stay as level 0 and
    // push the listed ones up by one. The empty list was refused above, so a successful read
    // leaves at least one.
    rules.levels.clear();
    for (size_t i = 0; i < it->size(); ++i) {
      const std::string at = "/levels/" + std::to_string(i);
      const nlohmann::json& level = (*it)[i];
      if (!level.is_object()) return Fail(at, "expected an object");
      const auto speed = level.find("speed");
      if (speed == level.end() || !speed->is_number() || !(speed->get<double>() > 0) || speed->get<double>() > 50)
        return Fail(at + "/speed", "expected world units per second above 0, at most 50");
      const auto carry = level.find("carry");
      if (carry == level.end() || !carry->is_number_integer() || carry->get<long long>() < 1 ||
          carry->get<long long>() > PlayerController::kNormalCapacity)
        return Fail(at + "/carry",
                    "expected how many a worker carries, 1 to " + std::to_string(PlayerController::kNormalCapacity));
      rules.levels.push_back({.speed = speed->get<float>(), .carry = carry->get<int>()});
    }
    return true;
  }

private:
  ContentError& error_;
};

}  // namespace

const std::vector<int>& WorkerRules::Prices(int island, WorkerKind kind) const {
  if (island < 1 || island > static_cast<int>(islands.size())) return kNoPrices;
  const IslandPrices& own = islands[static_cast<size_t>(island - 1)];
  return kind == WorkerKind::Leader ? own.leaders : own.collectors;
}

WorkerPace WorkerRules::Pace(int level) const {
  if (levels.empty()) return {};
  // With three levels, level 5 gives index 2 and level -1 gives index 0. The empty check above
  // matters here, since clamp needs an upper bound no lower than 0.
  return levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
}

std::optional<WorkerRules> ReadWorkerRules(ContentError& error) {
  auto doc = ReadContentJson(WorkerRules::kPath, error);
  if (!doc) return std::nullopt;
  Reader reader(error);
  if (!doc->is_object()) {
    reader.Fail("", "expected an object");
    return std::nullopt;
  }
  WorkerRules rules;
  // The rules are filled in a local object, so a failure halfway hands out nothing rather than a
  // partly read set.
  if (!reader.Islands(*doc, rules) || !reader.Levels(*doc, rules)) return std::nullopt;
  return rules;
}

const WorkerRules& WorkerRulesInUse() { return ContentRules<WorkerRules, ReadWorkerRules>::InUse(); }
void UseWorkerRules(const WorkerRules& rules) { ContentRules<WorkerRules, ReadWorkerRules>::Use(rules); }

}  // namespace GGame
