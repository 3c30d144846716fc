#include "game/profile/User.h"

#include "engine/prefs/PreferenceStore.h"

#include <spdlog/spdlog.h>

#include <string>

namespace GGame {

namespace {

template <class T>
void ToDefault(T& value) {
  value.SetValue(value.Default);
}

// The comma fold runs left to right, so values are initialised in argument order.
template <class... Values>
void InitAll(Values&... values) {
  (values.Init(), ...);
}

std::string Numbered(const char* prefix, int island, const char* suffix = "") {
  return prefix + std::to_string(island) + suffix;
}

}  // namespace

/// One island's values, keyed by its number.
struct User::IslandValues {
  IslandValues(int island, const IslandDefaults& from)
      : defaults(from),
        coins(Numbered("Coins", island), from.startCash),
        banked(Numbered("Coins", island, "_1"), from.startCash),
        recruiters(Numbered("RecruiterIdx", island), 0),
        guards(Numbered("GuradIdx", island), 0),
        unlockCount(Numbered("UnlockIsland", island, "count"), 0),
        workerKeys{Numbered("Leaders", island), Numbered("Collectors", island), Numbered("WorkerLevel", island),
                   Numbered("WorkerIncome", island)} {
    for (size_t part = 0; part < from.portCosts.size(); ++part)
      portParts.push_back(std::make_unique<IntAttrValue>(Numbered("UnLock", island, "_") + std::to_string(part + 1),
                                                         from.portCosts[part]));
    for (size_t k = 0; k < from.moneyTables.size(); ++k)
      moneyTables.emplace_back(
          from.moneyTables[k],
          std::make_unique<IntAttrValue>(Numbered("MoneyTable", island, "_") + std::to_string(k + 1), 0));
  }

  void Init() {
    InitAll(banked, coins, recruiters, guards, unlockCount);
    for (const auto& part : portParts) part->Init();
    for (const auto& [slot, table] : moneyTables) table->Init();
    for (const auto& flag : flags) flag->Init();
  }

  /// Every value back to its default, as a new profile has it.
  void Reset() {
    for (IntAttrValue* value : {&banked, &coins, &recruiters, &guards, &unlockCount}) ToDefault(*value);
    for (const auto& part : portParts) ToDefault(*part);
    for (const auto& [slot, table] : moneyTables) ToDefault(*table);
    for (const auto& flag : flags) ToDefault(*flag);
    for (const std::string& key : workerKeys) eng::Prefs().DeleteKey(key);
  }
  /// Hires that no finished unlock used up are refunded.
  void RefundHires() { coins.SetValue(banked.Value()); }

  const IslandDefaults defaults;
  IntAttrValue coins, banked, recruiters, guards, unlockCount;
  std::vector<std::unique_ptr<IntAttrValue>> portParts;
  std::vector<std::pair<int, std::unique_ptr<IntAttrValue>>> moneyTables;  ///< by slot
  std::vector<std::unique_ptr<BoolAttrValue>> flags;
  /// The island's hired workers, their level and their measured income (IslandWorkers keeps them); a new profile
  /// has none.
  const std::vector<std::string> workerKeys;
};

User::User() { Init(); }

User::User(const std::vector<IslandDefaults>& islands) {
  UseIslands(islands);
  Init();
}

User::~User() = default;

std::unique_ptr<User::IslandValues> User::MakeIsland(int number, const IslandDefaults& defaults) {
  auto island = std::make_unique<IslandValues>(number, defaults);
  for (const std::string& key : defaults.openings) {
    // A flag someone asked for before its island came keeps its object: whoever holds it sees the island's value.
    auto loose = looseFlags_.find(key);
    if (loose != looseFlags_.end()) {
      island->flags.push_back(std::move(loose->second));
      looseFlags_.erase(loose);
    } else {
      island->flags.push_back(std::make_unique<BoolAttrValue>(key, false));
    }
  }
  return island;
}

std::vector<User::IslandValues*> User::UseIslands(const std::vector<IslandDefaults>& islands) {
  std::vector<IslandValues*> made;
  islands_.resize(std::min(islands_.size(), islands.size()));
  for (size_t i = 0; i < islands.size(); ++i) {
    if (i < islands_.size() && islands_[i]->defaults == islands[i]) continue;
    auto island = MakeIsland(static_cast<int>(i) + 1, islands[i]);
    made.push_back(island.get());
    if (i < islands_.size()) islands_[i] = std::move(island);
    else islands_.push_back(std::move(island));
  }
  return made;
}

void User::SetIslands(const std::vector<IslandDefaults>& islands) {
  eng::PreferenceTransaction transaction(eng::Prefs());
  for (IslandValues* made : UseIslands(islands)) {
    made->Init();
    made->RefundHires();
  }
}

void User::Reload(const std::vector<IslandDefaults>& islands) {
  UseIslands(islands);
  Init();
}

User::IslandValues* User::Island(int islandIndex) {
  return islandIndex >= 0 && islandIndex < IslandCount() ? islands_[static_cast<size_t>(islandIndex)].get() : nullptr;
}

void User::Init() {
  // One transaction: a crash mid-load cannot leave half of the profile rewritten.
  eng::PreferenceTransaction transaction(eng::Prefs());

  // 1. Every value object except the three level-report counters.
  for (const auto& island : islands_) island->Init();
  for (const auto& [key, flag] : looseFlags_) flag->Init();
  InitAll(FinishGuide, Keys, Coins, Points, SkinRewardToPlayed, ChestSkinPassed, Name, PlayCount, PlayerSkin,
          LastSkinRewardLevel, Score, BestScore, IsNeedTutorials, VibratorEnable, SoundEnable);

  // 2. The island. Everything that selects by island breaks outside the content's islands, so such a number is
  //    repaired here; once written back it is not reported again. Without the content's islands there is nothing
  //    to check it against, and it is kept.
  int island = eng::Prefs().GetInt(kLevelNumKey, 1);
  if (!islands_.empty() && (island < 1 || island > IslandCount())) {
    spdlog::warn("profile: stored island {} is outside 1 to {}; starting on island 1", island, IslandCount());
    island = 1;
  }
  SetLevelNum(island);

  // 3.
  InitAll(LevelPlayNew, LevelFailNew, LevelFirstShowRevive);

  // 4. Spendable cash falls back to banked cash: hires not used up by a finished unlock are refunded.
  for (const auto& values : islands_) values->RefundHires();
}

void User::ResetIslands() {
  for (const auto& island : islands_) island->Reset();
  for (const auto& [key, flag] : looseFlags_) ToDefault(*flag);
}

void User::SetLevelNum(int value) {
  levelNum = value;
  eng::Prefs().SetInt(kLevelNumKey, value);
}

IntAttrValue* User::IslandCoins(int islandIndex) {
  IslandValues* island = Island(islandIndex);
  return island ? &island->coins : nullptr;
}
IntAttrValue* User::BankedCoins(int islandIndex) {
  IslandValues* island = Island(islandIndex);
  return island ? &island->banked : nullptr;
}
IntAttrValue* User::RecruiterIdx(int islandIndex) {
  IslandValues* island = Island(islandIndex);
  return island ? &island->recruiters : nullptr;
}
IntAttrValue* User::GuradIdx(int islandIndex) {
  IslandValues* island = Island(islandIndex);
  return island ? &island->guards : nullptr;
}
IntAttrValue* User::UnlockIslandCount(int islandIndex) {
  IslandValues* island = Island(islandIndex);
  return island ? &island->unlockCount : nullptr;
}

IntAttrValue* User::MoneyTable(int slot) {
  for (const auto& island : islands_)
    for (const auto& [s, table] : island->moneyTables)
      if (s == slot) return table.get();
  return nullptr;
}

IntAttrValue* User::PortPart(int island, int part) {
  // The port on island n opens island n + 1, whose index is n.
  IslandValues* opened = island >= 1 ? Island(island) : nullptr;
  if (!opened || part < 1 || part > static_cast<int>(opened->portParts.size())) return nullptr;
  return opened->portParts[static_cast<size_t>(part - 1)].get();
}

BoolAttrValue& User::Flag(const std::string& key) {
  for (const auto& island : islands_)
    for (const auto& flag : island->flags)
      if (flag->Name == key) return *flag;
  auto found = looseFlags_.find(key);
  if (found == looseFlags_.end()) {
    found = looseFlags_.emplace(key, std::make_unique<BoolAttrValue>(key, false)).first;
    found->second->Init();
  }
  return *found->second;
}

}  // namespace GGame
