#pragma once
// Wallet: each island's cash over the profile's balances, a spendable one ("Coins1") and a banked one ("Coins1_1").
// Income goes to both; a purchase is paid from the spendable one. Sums stop at the ends of the int range instead of
// wrapping. Changed(island) announces every new spendable balance, whoever wrote it, so a view that shows the
// balance watches nothing else. Owned by the game and handed to whoever pays or shows, and given the session's
// profile once it is loaded (until then it holds no island); main thread only.
#include "framework/Delegate.h"

namespace GGame {

class IntAttrValue;
class User;

class Wallet {
public:
  enum class SpendResult { Spent, TooLittle, NoSuchIsland };

  Wallet() = default;
  explicit Wallet(User& profile) : profile_(&profile) {}
  /// The session's profile, once it is loaded.
  void Use(User& profile) { profile_ = &profile; }

  /// The island index the player is on.
  int CurrentIsland() const;
  /// The balances of island index 0 to the content's last; 0 for no such island.
  int Spendable(int island) const;
  int Banked(int island) const;
  /// Cash earned on the island: added to both balances. False, and nothing added, for no such island.
  bool Earn(int island, int amount);
  /// Pays price from the spendable balance when it holds that much; otherwise nothing changes.
  SpendResult Spend(int island, int price);
  /// The island's spendable balance after each change; null for no such island.
  Delegate<const int&>* Changed(int island);

private:
  IntAttrValue* SpendableValue(int island) const;
  IntAttrValue* BankedValue(int island) const;

  User* profile_ = nullptr;
};

}  // namespace GGame
