#include "game/profile/User.h"

#include "engine/prefs/PreferenceStore.h"

#include <spdlog/spdlog.h>

#include <string>

namespace GGame {

namespace {

template <class T, std::size_t N>
T* Pick(User& user, T User::*const (&table)[N], long long index) {
  return index >= 0 && index < static_cast<long long>(N) ? &(user.*table[index]) : nullptr;
}

// Slot tables: a scene object's slot n picks entry n - 1.
constexpr BoolAttrValue User::*kBusStops[] = {&User::UnLockBustop1,   &User::UnLockBustop2,   &User::UnLockBustop2_1,
                                              &User::UnLockBustop2_2, &User::UnLockBustop2_3, &User::UnLockBustop3_1,
                                              &User::UnLockBustop3_2, &User::UnLockBustop3_3};
constexpr BoolAttrValue User::*kDorms[] = {&User::UnLockDorm1,   &User::UnLockDorm2,   &User::UnLockDorm2_1,
                                           &User::UnLockDorm2_2, &User::UnLockDorm2_3, &User::UnLockDorm3_1,
                                           &User::UnLockDorm3_2, &User::UnLockDorm3_3};
constexpr BoolAttrValue User::*kWoodens[] = {&User::UnLockWooden1, &User::UnLockWooden2_1, &User::UnLockWooden3_1};
constexpr BoolAttrValue User::*kDalgonas[] = {&User::UnLockDalgona1, &User::UnLockDalgona2_1, &User::UnLockDalgona3_1};
constexpr BoolAttrValue User::*kBridges[] = {&User::UnLockBridge2_1, &User::UnLockBridge3_1};
constexpr IntAttrValue User::*kMoneyTables[] = {&User::MoneyTable1_1, &User::MoneyTable1_2, &User::MoneyTable2_1,
                                                &User::MoneyTable2_2, &User::MoneyTable2_3, &User::MoneyTable3_1,
                                                &User::MoneyTable3_2, &User::MoneyTable3_3};
constexpr IntAttrValue User::*kPortParts[] = {&User::UnLock2_1, &User::UnLock2_2, &User::UnLock2_3,
                                              &User::UnLock3_1, &User::UnLock3_2, &User::UnLock3_3};

// By island index.
constexpr IntAttrValue User::*kIslandCoins[] = {&User::Coins1, &User::Coins2, &User::Coins3};
constexpr IntAttrValue User::*kBankedCoins[] = {&User::Coins1_1, &User::Coins2_1, &User::Coins3_1};
constexpr IntAttrValue User::*kRecruiterIdx[] = {&User::RecruiterIdx1, &User::RecruiterIdx2, &User::RecruiterIdx3};
constexpr IntAttrValue User::*kGuradIdx[] = {&User::GuradIdx1, &User::GuradIdx2, &User::GuradIdx3};
constexpr IntAttrValue User::*kUnlockCounts[] = {&User::UnlockIsland1count, &User::UnlockIsland2count,
                                                 &User::UnlockIsland3count};

template <class T>
void ToDefault(T& value) {
  value.SetValue(value.Default);
}

template <class T, std::size_t N>
void ToDefault(User& user, T User::*const (&table)[N]) {
  for (T User::*member : table) ToDefault(user.*member);
}

template <class... Values>
void InitAll(Values&... values) {
  (values.Init(), ...);
}

std::string Numbered(const char* prefix, int island, const char* suffix = "") {
  return prefix + std::to_string(island) + suffix;
}

template <std::size_t N>
BoolAttrValue* Named(User& user, BoolAttrValue User::*const (&table)[N], std::string_view key) {
  for (BoolAttrValue User::*member : table)
    if ((user.*member).Name == key) return &(user.*member);
  return nullptr;
}

}  // namespace

User::ExtraValues::ExtraValues(int island, const ExtraIsland& defaults)
    : coins(Numbered("Coins", island), defaults.startCash),
      banked(Numbered("Coins", island, "_1"), defaults.startCash),
      recruiters(Numbered("RecruiterIdx", island), 0),
      guards(Numbered("GuradIdx", island), 0),
      unlockCount(Numbered("UnlockIsland", island, "count"), 0) {
  for (size_t part = 0; part < defaults.portCosts.size(); ++part)
    portParts.push_back(std::make_unique<IntAttrValue>(Numbered("UnLock", island, "_") + std::to_string(part + 1),
                                                       defaults.portCosts[part]));
  for (size_t k = 0; k < defaults.moneyTables.size(); ++k)
    moneyTables.emplace_back(
        defaults.moneyTables[k],
        std::make_unique<IntAttrValue>(Numbered("MoneyTable", island, "_") + std::to_string(k + 1), 0));
}

User::User() { Init(); }

User::User(int islandCount, const std::vector<ExtraIsland>& beyondBuiltIn) {
  UseIslands(islandCount, beyondBuiltIn);
  Init();
}

User& User::KeyNames() {
  static User keys{KeysOnly{}};
  return keys;
}

void User::UseIslands(int count, const std::vector<ExtraIsland>& islands) {
  islandCount_ = count;
  extraIslands_.clear();
  for (size_t i = 0; i < islands.size(); ++i)
    extraIslands_.push_back(std::make_unique<ExtraValues>(kBuiltInIslands + 1 + static_cast<int>(i), islands[i]));
}

void User::SetIslands(int count, const std::vector<ExtraIsland>& islands) {
  UseIslands(count, islands);
  eng::PreferenceTransaction transaction(eng::Prefs());
  InitExtras();
}

void User::Reload(int count, const std::vector<ExtraIsland>& islands) {
  UseIslands(count, islands);
  Init();
}

void User::InitExtras() {
  for (const auto& extra : extraIslands_) {
    InitAll(extra->banked, extra->coins, extra->recruiters, extra->guards, extra->unlockCount);
    for (const auto& part : extra->portParts) part->Init();
    for (const auto& [slot, table] : extra->moneyTables) table->Init();
    extra->coins.SetValue(extra->banked.Value());
  }
  for (const auto& [key, flag] : extraFlags_) flag->Init();
}

User::ExtraValues* User::Extra(int islandIndex) {
  const long long i = islandIndex - static_cast<long long>(kBuiltInIslands);
  return i >= 0 && i < static_cast<long long>(extraIslands_.size()) ? extraIslands_[static_cast<size_t>(i)].get()
                                                                    : nullptr;
}

void User::Init() {
  // One transaction: a crash mid-load cannot leave half of the profile rewritten.
  eng::PreferenceTransaction transaction(eng::Prefs());

  // 1. Every value object except the three level-report counters, in this order.
  InitAll(MoneyTable1_1, MoneyTable1_2, MoneyTable2_1, MoneyTable2_2, MoneyTable2_3, MoneyTable3_1, MoneyTable3_2,
          MoneyTable3_3);
  InitAll(Coins1_1, Coins2_1, Coins3_1);
  InitAll(UnlockIsland1count);
  InitAll(UnLock2_1, UnLock2_2, UnLock2_3, Coins2, RecruiterIdx2, GuradIdx2, UnlockIsland2count, UnLockBustop2_1,
          UnLockBustop2_2, UnLockBustop2_3, UnLockDorm2_1, UnLockDorm2_2, UnLockDorm2_3, UnLockWooden2_1,
          UnLockDalgona2_1, UnLockBridge2_1);
  InitAll(UnLock3_1, UnLock3_2, UnLock3_3, Coins3, RecruiterIdx3, GuradIdx3, UnlockIsland3count, UnLockBustop3_1,
          UnLockBustop3_2, UnLockBustop3_3, UnLockDorm3_1, UnLockDorm3_2, UnLockDorm3_3, UnLockWooden3_1,
          UnLockDalgona3_1, UnLockBridge3_1);
  InitAll(Coins1, RecruiterIdx1, GuradIdx1, UnLockBustop1, UnLockBustop2, UnLockDorm1, UnLockDorm2, UnLockWooden1,
          UnLockDalgona1);
  InitAll(FinishGuide, Keys, Coins, Points, SkinRewardToPlayed, ChestSkinPassed, Name, PlayCount, PlayerSkin,
          LastSkinRewardLevel, Score, BestScore, IsNeedTutorials, VibratorEnable, SoundEnable);

  // 2. The island. Everything that selects by island breaks outside the content's islands, so such a number is
  //    repaired here; once written back it is not reported again.
  int island = eng::Prefs().GetInt(kLevelNumKey, 1);
  if (island < 1 || island > IslandCount()) {
    spdlog::warn("profile: stored island {} is outside 1 to {}; starting on island 1", island, IslandCount());
    island = 1;
  }
  SetLevelNum(island);

  // 3.
  InitAll(LevelPlayNew, LevelFailNew, LevelFirstShowRevive);

  // 4. Spendable cash falls back to banked cash: hires not used up by a finished unlock are refunded.
  Coins1.SetValue(Coins1_1.Value());
  Coins2.SetValue(Coins2_1.Value());
  Coins3.SetValue(Coins3_1.Value());
  InitExtras();
}

void User::ResetIslands() {
  for (int i = 0; i < IslandCount(); ++i)
    for (IntAttrValue* value : {IslandCoins(i), BankedCoins(i), RecruiterIdx(i), GuradIdx(i), UnlockIslandCount(i)})
      if (value) ToDefault(*value);
  ToDefault(*this, kBusStops);
  ToDefault(*this, kDorms);
  ToDefault(*this, kWoodens);
  ToDefault(*this, kDalgonas);
  ToDefault(*this, kBridges);
  ToDefault(*this, kMoneyTables);
  ToDefault(*this, kPortParts);
  for (const auto& extra : extraIslands_) {
    for (const auto& part : extra->portParts) ToDefault(*part);
    for (const auto& [slot, table] : extra->moneyTables) ToDefault(*table);
  }
  for (const auto& [key, flag] : extraFlags_) ToDefault(*flag);
}

void User::SetLevelNum(int value) {
  levelNum = value;
  eng::Prefs().SetInt(kLevelNumKey, value);
}

IntAttrValue* User::IslandCoins(int islandIndex) {
  ExtraValues* extra = Extra(islandIndex);
  return extra ? &extra->coins : Pick(*this, kIslandCoins, islandIndex);
}
IntAttrValue* User::BankedCoins(int islandIndex) {
  ExtraValues* extra = Extra(islandIndex);
  return extra ? &extra->banked : Pick(*this, kBankedCoins, islandIndex);
}
IntAttrValue* User::RecruiterIdx(int islandIndex) {
  ExtraValues* extra = Extra(islandIndex);
  return extra ? &extra->recruiters : Pick(*this, kRecruiterIdx, islandIndex);
}
IntAttrValue* User::GuradIdx(int islandIndex) {
  ExtraValues* extra = Extra(islandIndex);
  return extra ? &extra->guards : Pick(*this, kGuradIdx, islandIndex);
}
IntAttrValue* User::UnlockIslandCount(int islandIndex) {
  ExtraValues* extra = Extra(islandIndex);
  return extra ? &extra->unlockCount : Pick(*this, kUnlockCounts, islandIndex);
}

BoolAttrValue* User::BusStopUnlock(int slot) { return Pick(*this, kBusStops, slot - 1LL); }
BoolAttrValue* User::DormUnlock(int slot) { return Pick(*this, kDorms, slot - 1LL); }
BoolAttrValue* User::WoodenUnlock(int slot) { return Pick(*this, kWoodens, slot - 1LL); }
BoolAttrValue* User::DalgonaUnlock(int slot) { return Pick(*this, kDalgonas, slot - 1LL); }
BoolAttrValue* User::BridgeUnlock(int slot) { return Pick(*this, kBridges, slot - 1LL); }
IntAttrValue* User::MoneyTable(int slot) {
  for (const auto& extra : extraIslands_)
    for (const auto& [s, table] : extra->moneyTables)
      if (s == slot) return table.get();
  return Pick(*this, kMoneyTables, slot - 1LL);
}

IntAttrValue* User::PortPart(int island, int part) {
  if (part < 1 || part > 3) return nullptr;
  // The port on island n opens island n + 1, whose index is n.
  if (ExtraValues* opened = Extra(island)) {
    const size_t i = static_cast<size_t>(part - 1);
    return i < opened->portParts.size() ? opened->portParts[i].get() : nullptr;
  }
  if (island < 1 || island > 2) return nullptr;
  return Pick(*this, kPortParts, (island - 1) * 3 + (part - 1));
}

BoolAttrValue& User::Flag(const std::string& key) {
  for (BoolAttrValue* builtIn : {Named(*this, kBusStops, key), Named(*this, kDorms, key), Named(*this, kWoodens, key),
                                 Named(*this, kDalgonas, key), Named(*this, kBridges, key)})
    if (builtIn) return *builtIn;
  auto found = extraFlags_.find(key);
  if (found == extraFlags_.end()) {
    found = extraFlags_.emplace(key, std::make_unique<BoolAttrValue>(key, false)).first;
    found->second->Init();
  }
  return *found->second;
}

}  // namespace GGame
