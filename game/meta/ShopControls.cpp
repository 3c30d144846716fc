/*
 * Loads and saves the controls; GetCurrent() falls back to 0, a valid index for a non-empty list.
 */
#include "game/meta/ShopControls.h"

namespace GGame {

void ShopControls::Init() {
  Load(kName);
  ApplySave(DataList);
  Save();
}

void ShopControls::Save() { SaveItems(DataList, kName); }

const ShopControlData* ShopControls::GetCurrentData() const {
  return DataList.empty() ? nullptr : &DataList[static_cast<std::size_t>(GetCurrent())];
}

}  // namespace GGame
