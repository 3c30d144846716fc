#include "game/profile/User.h"

#include "engine/prefs/PreferenceStore.h"

#include <spdlog/spdlog.h>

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

template <class... Values>
void InitAll(Values&... values) {
  (values.Init(), ...);
}

}  // namespace

User::User() { Init(); }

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

  // 2. The island. Everything that selects by island breaks outside 1 to 3, so such a number is repaired here;
  //    once written back it is not reported again.
  int island = eng::Prefs().GetInt(kLevelNumKey, 1);
  if (island < 1 || island > kIslandCount) {
    spdlog::warn("profile: stored island {} is outside 1 to {}; starting on island 1", island, kIslandCount);
    island = 1;
  }
  SetLevelNum(island);

  // 3.
  InitAll(LevelPlayNew, LevelFailNew, LevelFirstShowRevive);

  // 4. Spendable cash falls back to banked cash: hires not used up by a finished unlock are refunded.
  Coins1.SetValue(Coins1_1.Value());
  Coins2.SetValue(Coins2_1.Value());
  Coins3.SetValue(Coins3_1.Value());
}

void User::SetLevelNum(int value) {
  levelNum = value;
  eng::Prefs().SetInt(kLevelNumKey, value);
}

IntAttrValue* User::IslandCoins(int islandIndex) { return Pick(*this, kIslandCoins, islandIndex); }
IntAttrValue* User::BankedCoins(int islandIndex) { return Pick(*this, kBankedCoins, islandIndex); }
IntAttrValue* User::RecruiterIdx(int islandIndex) { return Pick(*this, kRecruiterIdx, islandIndex); }
IntAttrValue* User::GuradIdx(int islandIndex) { return Pick(*this, kGuradIdx, islandIndex); }
IntAttrValue* User::UnlockIslandCount(int islandIndex) { return Pick(*this, kUnlockCounts, islandIndex); }

BoolAttrValue* User::BusStopUnlock(int slot) { return Pick(*this, kBusStops, slot - 1LL); }
BoolAttrValue* User::DormUnlock(int slot) { return Pick(*this, kDorms, slot - 1LL); }
BoolAttrValue* User::WoodenUnlock(int slot) { return Pick(*this, kWoodens, slot - 1LL); }
BoolAttrValue* User::DalgonaUnlock(int slot) { return Pick(*this, kDalgonas, slot - 1LL); }
BoolAttrValue* User::BridgeUnlock(int slot) { return Pick(*this, kBridges, slot - 1LL); }
IntAttrValue* User::MoneyTable(int slot) { return Pick(*this, kMoneyTables, slot - 1LL); }

IntAttrValue* User::PortPart(int island, int part) {
  if (island < 1 || island > 2 || part < 1 || part > 3) return nullptr;
  return Pick(*this, kPortParts, (island - 1) * 3 + (part - 1));
}

}  // namespace GGame
