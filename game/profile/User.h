#pragma once
// The player profile: every lasting value of the game, each bound to its own preference key.
//
// Islands are numbered 1 to IslandCount() ("LevelNum", levelNum); the island index used by the per-island
// accessors is levelNum - 1. Islands 1 to 3 are members below; the content may hold more, whose values are keyed
// the same way by their number ("Coins4", "Coins4_1", "RecruiterIdx4", "UnLock4_1", ...). Each island has a spendable balance ("Coins1") and a banked one ("Coins1_1"); every Init() sets
// the spendable balance back to the banked one, returning the cash of hires that no finished unlock used up.
// The accessors below return null for an index or slot outside their table.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AttrValue.h"

namespace GGame {

/// An island beyond the built-in ones: its values' keys follow the built-in pattern for its number.
struct ExtraIsland {
  int startCash = 0;
  std::vector<int> portCosts;    ///< parts of the port that opens it, 1 to 3
  std::vector<int> moneyTables;  ///< the slot of its money table k at k - 1
};

class User {
public:
  static constexpr const char* kLevelNumKey = "LevelNum";
  /// Islands whose values are members below; the content may add more (AddIslands).
  static constexpr int kBuiltInIslands = 3;

  using ExtraIsland = GGame::ExtraIsland;

  /// Creates every value with its key and default, then loads the profile with Init().
  User();
  /// The same for a content of `islandCount` islands, those beyond the built-in ones given: loaded once, with the
  /// stored island checked against the content's islands.
  User(int islandCount, const std::vector<ExtraIsland>& beyondBuiltIn);

  /// A profile that is never loaded or written: its keys, for checking content before any store is open.
  static User& KeyNames();
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  /// Loads the whole profile, writes every key back, then resets each island's spendable cash to its banked cash.
  /// Runs in one store transaction.
  void Init();

  /// The content's island count and the islands it holds after the built-in ones; replaces any earlier extra
  /// islands and loads them.
  void SetIslands(int count, const std::vector<ExtraIsland>& beyondBuiltIn);
  /// SetIslands and Init in one: the profile loaded again, for a content of `count` islands.
  void Reload(int count, const std::vector<ExtraIsland>& beyondBuiltIn);
  /// Every value of every island (balances, hire counts, counters, opening flags, tables, ports) back to its
  /// default, in the caller's store transaction: the islands as a new profile has them.
  void ResetIslands();
  /// Islands of the content (3 until the content says otherwise).
  int IslandCount() const { return islandCount_; }

  int LevelNum() const { return levelNum; }
  /// Keeps the island number and writes it at once as the plain int entry "LevelNum".
  void SetLevelNum(int value);

  // Per island, by island index 0 to IslandCount() - 1.
  IntAttrValue* IslandCoins(int islandIndex);
  IntAttrValue* BankedCoins(int islandIndex);
  IntAttrValue* RecruiterIdx(int islandIndex);
  IntAttrValue* GuradIdx(int islandIndex);
  IntAttrValue* UnlockIslandCount(int islandIndex);

  // By the slot number a scene object carries.
  BoolAttrValue* BusStopUnlock(int slot);  // 1 to 8
  BoolAttrValue* DormUnlock(int slot);     // 1 to 8
  BoolAttrValue* WoodenUnlock(int slot);   // 1 to 3
  BoolAttrValue* DalgonaUnlock(int slot);  // 1 to 3
  BoolAttrValue* BridgeUnlock(int slot);   // 1 to 2
  IntAttrValue* MoneyTable(int slot);      // 1 to 8, then the extra islands' slots
  /// Cash still owed for a part of the port on an island (that opens the next island); part 1 to 3.
  IntAttrValue* PortPart(int island, int part);
  /// The opening flag stored under key: a member above, or a value of its own for an island beyond them.
  BoolAttrValue& Flag(const std::string& key);

  // Island 1
  IntAttrValue Coins1{"Coins1", 190};
  IntAttrValue Coins1_1{"Coins1_1", 190};
  IntAttrValue MoneyTable1_1{"MoneyTable1_1", 0};
  IntAttrValue MoneyTable1_2{"MoneyTable1_2", 0};
  IntAttrValue RecruiterIdx1{"RecruiterIdx1", 0};
  IntAttrValue GuradIdx1{"GuradIdx1", 0};
  IntAttrValue UnlockIsland1count{"UnlockIsland1count", 0};
  BoolAttrValue UnLockBustop1{"UnLockBustop1", false};
  BoolAttrValue UnLockBustop2{"UnLockBustop2", false};
  BoolAttrValue UnLockDorm1{"UnLockDorm1", false};
  BoolAttrValue UnLockDorm2{"UnLockDorm2", false};
  BoolAttrValue UnLockWooden1{"UnLockWooden1", false};
  BoolAttrValue UnLockDalgona1{"UnLockDalgona1", false};

  // Island 2; UnLock2_n is what the island-1 port that opens island 2 still costs.
  IntAttrValue UnLock2_1{"UnLock2_1", 20};
  IntAttrValue UnLock2_2{"UnLock2_2", 37};
  IntAttrValue UnLock2_3{"UnLock2_3", 53};
  IntAttrValue Coins2{"Coins2", 160};
  IntAttrValue Coins2_1{"Coins2_1", 160};
  IntAttrValue RecruiterIdx2{"RecruiterIdx2", 0};
  IntAttrValue GuradIdx2{"GuradIdx2", 0};
  IntAttrValue UnlockIsland2count{"UnlockIsland2count", 0};
  BoolAttrValue UnLockBustop2_1{"UnLockBustop2_1", false};
  BoolAttrValue UnLockBustop2_2{"UnLockBustop2_2", false};
  BoolAttrValue UnLockBustop2_3{"UnLockBustop2_3", false};
  BoolAttrValue UnLockDorm2_1{"UnLockDorm2_1", false};
  BoolAttrValue UnLockDorm2_2{"UnLockDorm2_2", false};
  BoolAttrValue UnLockDorm2_3{"UnLockDorm2_3", false};
  BoolAttrValue UnLockWooden2_1{"UnLockWooden2_1", false};
  BoolAttrValue UnLockDalgona2_1{"UnLockDalgona2_1", false};
  BoolAttrValue UnLockBridge2_1{"UnLockBridge2_1", false};
  IntAttrValue MoneyTable2_1{"MoneyTable2_1", 0};
  IntAttrValue MoneyTable2_2{"MoneyTable2_2", 0};
  IntAttrValue MoneyTable2_3{"MoneyTable2_3", 0};

  // Island 3; UnLock3_n is what the island-2 port that opens island 3 still costs.
  IntAttrValue UnLock3_1{"UnLock3_1", 34};
  IntAttrValue UnLock3_2{"UnLock3_2", 44};
  IntAttrValue UnLock3_3{"UnLock3_3", 64};
  IntAttrValue Coins3{"Coins3", 290};
  IntAttrValue Coins3_1{"Coins3_1", 290};
  IntAttrValue RecruiterIdx3{"RecruiterIdx3", 0};
  IntAttrValue GuradIdx3{"GuradIdx3", 0};
  IntAttrValue UnlockIsland3count{"UnlockIsland3count", 0};
  BoolAttrValue UnLockBustop3_1{"UnLockBustop3_1", false};
  BoolAttrValue UnLockBustop3_2{"UnLockBustop3_2", false};
  BoolAttrValue UnLockBustop3_3{"UnLockBustop3_3", false};
  BoolAttrValue UnLockDorm3_1{"UnLockDorm3_1", false};
  BoolAttrValue UnLockDorm3_2{"UnLockDorm3_2", false};
  BoolAttrValue UnLockDorm3_3{"UnLockDorm3_3", false};
  BoolAttrValue UnLockWooden3_1{"UnLockWooden3_1", false};
  BoolAttrValue UnLockDalgona3_1{"UnLockDalgona3_1", false};
  BoolAttrValue UnLockBridge3_1{"UnLockBridge3_1", false};
  IntAttrValue MoneyTable3_1{"MoneyTable3_1", 0};
  IntAttrValue MoneyTable3_2{"MoneyTable3_2", 0};
  IntAttrValue MoneyTable3_3{"MoneyTable3_3", 0};

  // Not tied to an island
  IntAttrValue Keys{"Keys", 0};
  IntAttrValue Coins{"Coins", 0};  // coin-fly reward and shop coins, not island cash
  IntAttrValue Points{"Points", 0};
  BoolAttrValue FinishGuide{"FinishGuide", false};
  IntAttrValue SkinRewardToPlayed{"SkinRewardToPlayed", -1};
  IntAttrValue ChestSkinPassed{"ChestSkinPassed", 100};
  StringAttrValue Name{"UserName", ""};
  IntAttrValue PlayCount{"PlayCount", 0};
  BoolAttrValue IsNeedTutorials{"IsNeedTutorials", true};
  BoolAttrValue VibratorEnable{"VibratorEnable", true};
  BoolAttrValue SoundEnable{"SoundEnable", true};
  IntAttrValue Score{"Score", 0};
  IntAttrValue BestScore{"BestScore", 0};
  IntAttrValue LastSkinRewardLevel{"LastSkinRewardLevel", 0};
  IntAttrValue LevelPlayNew{"LevelPlayNew", 0};
  IntAttrValue LevelFailNew{"LevelFailNew", 0};
  IntAttrValue PlayerSkin{"PlayerSkin", 0};
  IntAttrValue LevelFirstShowRevive{"LevelFirstShowRevive", 0};

  /// Current island, 1 to IslandCount(); stored directly as "LevelNum", not through a value object.
  int levelNum = 0;
  /// How often the game entered the playing state in this run; not stored.
  int CurrentPlayCount = 0;

private:
  struct KeysOnly {};
  explicit User(KeysOnly) {}
  /// Keeps the content's islands without loading their values.
  void UseIslands(int count, const std::vector<ExtraIsland>& beyondBuiltIn);

  struct ExtraValues {
    explicit ExtraValues(int island, const ExtraIsland& defaults);
    IntAttrValue coins, banked, recruiters, guards, unlockCount;
    std::vector<std::unique_ptr<IntAttrValue>> portParts;
    std::vector<std::pair<int, std::unique_ptr<IntAttrValue>>> moneyTables;  ///< by slot
  };
  ExtraValues* Extra(int islandIndex);
  void InitExtras();

  int islandCount_ = kBuiltInIslands;
  std::vector<std::unique_ptr<ExtraValues>> extraIslands_;
  std::map<std::string, std::unique_ptr<BoolAttrValue>, std::less<>> extraFlags_;
};

}  // namespace GGame
