/*
 * Loads, selects and saves cars; Init saves straight away, so the store holds the renumbered
 * state.
 */
#include "game/meta/ShopCars.h"

#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void ShopCars::Init() {
  Load(kName);
  ApplySave(DataList);
  Save();
}

void ShopCars::Save() { SaveItems(DataList, kName); }

void ShopCars::SetCurrent(int idx) {
  MarkUsed(DataList, idx);
  // GetCurrent() is written rather than idx: an idx outside the list marks no car, and the profile
  // gets 0.
  Game::User().PlayerSkin.SetValue(GetCurrent());
}

bool ShopCars::IsLock(int idx) const { return idx < 0 || idx >= Count() || DataList[idx].Lock; }

std::string ShopCars::GetCarPrefab(int idx) const {
  return idx < 0 || idx >= Count() ? std::string() : DataList[idx].ModelPath();
}

}  // namespace GGame
