#pragma once
// The player profile: every lasting value of the game, each bound to its own preference key.
//
// Islands are numbered 1 to IslandCount() ("LevelNum", levelNum); the island index used by the per-island
// accessors is levelNum - 1. Every island's values come from what the content says it holds (IslandDefaults) and
// are keyed by its number: "Coins1", "Coins1_1", "RecruiterIdx1", "GuradIdx1", "UnlockIsland1count", "UnLock2_1"
// (the port that opens island 2), "MoneyTable1_1", and its openings' flags ("UnLockBustop1", "UnLockDorm2_3").
// Each island has a spendable balance ("Coins1") and a banked one ("Coins1_1"); every Init() sets the spendable
// balance back to the banked one, returning the cash of hires that no finished unlock used up.
// The accessors below return null for an index or slot outside the content's islands.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AttrValue.h"

namespace GGame {

/// What the content says an island holds before anything is played on it.
struct IslandDefaults {
  int startCash = 0;
  std::vector<int> portCosts;         ///< parts of the port that opens it, 1 to 3 (none for the first island)
  std::vector<int> moneyTables;       ///< the slot of its money table k at k - 1
  std::vector<std::string> openings;  ///< the flags of its stops, dorms and rooms

  bool operator==(const IslandDefaults&) const = default;
};

class User {
public:
  static constexpr const char* kLevelNumKey = "LevelNum";

  /// A profile of no island yet (the content gives them, SetIslands), loaded with Init().
  User();
  /// A profile of the content's islands, island 1 first, loaded once.
  explicit User(const std::vector<IslandDefaults>& islands);
  User(const User&) = delete;
  User& operator=(const User&) = delete;
  ~User();

  /// Loads the whole profile, writes every key back, then resets each island's spendable cash to its banked cash.
  /// Runs in one store transaction.
  void Init();

  /// The content's islands, island 1 first: an island whose defaults are unchanged keeps its values, any other is
  /// made and loaded.
  void SetIslands(const std::vector<IslandDefaults>& islands);
  /// The content's islands (kept as SetIslands keeps them) and Init in one: the profile loaded again.
  void Reload(const std::vector<IslandDefaults>& islands);
  int IslandCount() const { return static_cast<int>(islands_.size()); }
  /// Every value of every island (balances, hire counts, workers, counters, opening flags, tables, ports) back to its
  /// default, in the caller's store transaction: the islands as a new profile has them.
  void ResetIslands();

  int LevelNum() const { return levelNum; }
  /// Keeps the island number and writes it at once as the plain int entry "LevelNum".
  void SetLevelNum(int value);

  // Per island, by island index 0 to IslandCount() - 1.
  IntAttrValue* IslandCoins(int islandIndex);
  IntAttrValue* BankedCoins(int islandIndex);
  IntAttrValue* RecruiterIdx(int islandIndex);
  IntAttrValue* GuradIdx(int islandIndex);
  IntAttrValue* UnlockIslandCount(int islandIndex);

  /// The money table with the slot number a scene object carries.
  IntAttrValue* MoneyTable(int slot);
  /// Cash still owed for a part of the port on an island (that opens the next island); part 1 to 3.
  IntAttrValue* PortPart(int island, int part);
  /// The opening flag stored under key: an island's own, or a value of its own for a key no island holds.
  BoolAttrValue& Flag(const std::string& key);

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
  struct IslandValues;
  IslandValues* Island(int islandIndex);
  std::unique_ptr<IslandValues> MakeIsland(int number, const IslandDefaults& defaults);
  /// Keeps the islands whose defaults are unchanged and makes the others; returns those made, not yet loaded.
  std::vector<IslandValues*> UseIslands(const std::vector<IslandDefaults>& islands);

  std::vector<std::unique_ptr<IslandValues>> islands_;
  /// Flags asked for by a key that no island holds (yet).
  std::map<std::string, std::unique_ptr<BoolAttrValue>, std::less<>> looseFlags_;
};

}  // namespace GGame
