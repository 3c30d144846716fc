/*
 * Loads three stored values at construction and answers skin queries by scanning SkinList, where
 * the IsUnlock marks, not the stored ids, decide what counts as locked.
 */
#include "game/profile/SkinManager.h"

#include "framework/utils/RandomTools.h"

namespace GGame {

SkinManager::SkinManager() {
  CurrentSkinId.Init();
  UnlockedSkin.Init();
  CurrentParking.Init();
}

void SkinManager::UnlockSkin(int skinId) {
  // The id is stored even when no record carries it.
  UnlockedSkin.Add(skinId);
  if (CarSkinInfo* info = GetSkinInfo(skinId)) info->IsUnlock = true;
}

// The result points into SkinList, so adding or removing records can invalidate it.
CarSkinInfo* SkinManager::GetSkinInfo(int id) {
  for (auto& info : SkinList)
    if (info.SkinId == id) return &info;
  return nullptr;
}

bool SkinManager::HasLocked() const {
  for (const auto& info : SkinList)
    if (!info.IsUnlock) return true;
  return false;
}

CarSkinInfo* SkinManager::RandomLocked() {
  std::vector<CarSkinInfo*> locked;
  for (auto& info : SkinList)
    if (!info.IsUnlock) locked.push_back(&info);
  return locked.empty() ? nullptr : RandomTools::PickRandomOne(locked);
}

}  // namespace GGame
