/*
 * Reads and changes island balances that the profile owns, keeping no amounts itself. Each call
 * looks the balance up again, so a missing profile or island comes out as zero, null or a refusal.
 */
#include "game/profile/Wallet.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/profile/User.h"

namespace GGame {

IntAttrValue* Wallet::SpendableValue(int island) const { return profile_ ? profile_->IslandCoins(island) : nullptr; }
IntAttrValue* Wallet::BankedValue(int island) const { return profile_ ? profile_->BankedCoins(island) : nullptr; }

// Island numbers start at 1 and indexes at 0, so island 1 gives 0. Without a profile, -1 matches
// no island.
int Wallet::CurrentIsland() const { return profile_ ? profile_->LevelNum() - 1 : -1; }

int Wallet::Spendable(int island) const {
  const IntAttrValue* spendable = SpendableValue(island);
  return spendable ? spendable->Value() : 0;
}

int Wallet::Banked(int island) const {
  const IntAttrValue* banked = BankedValue(island);
  return banked ? banked->Value() : 0;
}

bool Wallet::Earn(int island, int amount) {
  IntAttrValue* spendable = SpendableValue(island);
  IntAttrValue* banked = BankedValue(island);
  if (!spendable || !banked) return false;
  eng::PreferenceTransaction together(eng::Prefs());  // both balances or neither
  spendable->Add(amount);
  banked->Add(amount);
  return true;
}

Wallet::SpendResult Wallet::Spend(int island, int price) {
  IntAttrValue* spendable = SpendableValue(island);
  if (!spendable) return SpendResult::NoSuchIsland;
  // A negative price is refused because subtracting it would add cash. With 100 held, a price of
  // 100 is paid and leaves 0, while 101 is refused.
  if (price < 0 || spendable->Value() < price) return SpendResult::TooLittle;
  // The banked balance stays as it was, which lets the profile's next Init() refund this payment.
  spendable->SetValue(spendable->Value() - price);
  return SpendResult::Spent;
}

Delegate<const int&>* Wallet::Changed(int island) {
  IntAttrValue* spendable = SpendableValue(island);
  // The delegate belongs to the profile's value object, so the pointer dies when the profile
  // replaces that island because its defaults changed.
  return spendable ? &spendable->onChanged : nullptr;
}

}  // namespace GGame
