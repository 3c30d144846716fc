#pragma once
// SkinManager: the second, simpler skin model (current skin id, unlocked ids) behind Game::SkinManager().
// Its persistent values are loaded when it is created, so an unlock appends to what the store already holds.
#include <vector>

#include "framework/AttrValue.h"
#include "game/profile/CarSkinInfo.h"

namespace GGame {

class SkinManager {
public:
  std::vector<CarSkinInfo> SkinList;
  IntAttrValue CurrentSkinId{"CurrentSkinId", 1};
  IntListAttrValue UnlockedSkin{"UnlockedSkin", ""};
  IntAttrValue CurrentParking{"CurrentParking", 0};

  SkinManager();
  void Init() {}

  /// Appends skinId to "UnlockedSkin" and marks the first record with that id unlocked.
  void UnlockSkin(int skinId);
  /// The first record with that id, or null.
  CarSkinInfo* GetSkinInfo(int id);
  CarSkinInfo* GetCurrSkinInfo() { return GetSkinInfo(CurrentSkinId.Value()); }
  bool HasVideoRewardSkin() const { return HasLocked(); }
  /// A random locked record, or null when every one is unlocked.
  CarSkinInfo* GetRandVideoRewardSkin() { return RandomLocked(); }
  bool HasChestRewardSkin() const { return HasLocked(); }
  CarSkinInfo* GetRandChestRewardSkin() { return RandomLocked(); }

private:
  bool HasLocked() const;
  CarSkinInfo* RandomLocked();
};

}  // namespace GGame
