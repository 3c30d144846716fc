/*
 * Extends the item save with the car's colours and leaves one colour current after they are
 * restored.
 */
#include "game/meta/ShopCarData.h"

namespace GGame {

ShopItemData::Save ShopCarData::GetSave() const {
  Save s = ShopItemData::GetSave();
  for (const auto& colour : Colours) s.SubSaves.push_back(colour.GetSave());
  return s;
}

void ShopCarData::Load(const Save& s) {
  ShopItemData::Load(s);
  // An element saved without a colour list has no colour state to restore.
  if (!s.hasSubSaves) return;
  // Saved flags false, true, true leave used at 2, and SetCurrentColour then clears colour 1; with
  // no flag set, colour 0 is chosen.
  int used = -1;
  for (std::size_t j = 0; j < Colours.size() && j < s.SubSaves.size(); ++j) {
    Colours[j].Load(s.SubSaves[j]);
    if (Colours[j].Used) used = static_cast<int>(j);
  }
  SetCurrentColour(used < 0 ? 0 : used);
}

void ShopCarData::SetCurrentColour(int idx) {
  for (std::size_t j = 0; j < Colours.size(); ++j) Colours[j].Used = static_cast<int>(j) == idx;
}

int ShopCarData::GetCurrentColour() const {
  for (std::size_t j = 0; j < Colours.size(); ++j)
    if (Colours[j].Used) return static_cast<int>(j);
  return 0;
}

}  // namespace GGame
