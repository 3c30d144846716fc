/*
 * Lists the colours of one car, which GetCurrent chooses again on each call.
 */
#include "ui/ShopPage_Colours.h"

#include "ui/ShopPage_Car.h"
#include "ui/UIShopItem.h"

namespace GGame {

int ShopPage_Colours::ItemCount() const { return m_ShopCarData ? static_cast<int>(m_ShopCarData->Colours.size()) : 0; }

int ShopPage_Colours::GetCurrent() {
  // Cleared first, so an empty catalogue leaves ItemCount() at 0 and Fill uncalled.
  m_ShopCarData = nullptr;
  if (!Data || Data->Count() == 0) return 0;
  int car = PageCar ? PageCar->SelectedItemIdx : Data->GetCurrent();
  // The car page's index is -1 until its tab is first activated; the current car then stands in.
  if (car < 0 || car >= Data->Count()) car = Data->GetCurrent();
  m_ShopCarData = &Data->DataList[static_cast<std::size_t>(car)];
  return m_ShopCarData->GetCurrentColour();
}

void ShopPage_Colours::Fill(UIShopItem& slot, int idx) {
  slot.SetData(*Data, *m_ShopCarData, m_ShopCarData->Colours[static_cast<std::size_t>(idx)]);
}

}  // namespace GGame
