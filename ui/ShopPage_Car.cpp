/*
 * Fills slots with cars; without Data, ItemCount() is 0 and RefreshPage never calls Fill.
 */
#include "ui/ShopPage_Car.h"

#include "ui/UIShopItem.h"

namespace GGame {

void ShopPage_Car::Fill(UIShopItem& slot, int idx) {
  slot.SetData(*Data, Data->DataList[static_cast<std::size_t>(idx)]);
}

}  // namespace GGame
