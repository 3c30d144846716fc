/*
 * Fills slots with controls; RefreshPage passes only indices below ItemCount().
 */
#include "ui/ShopPage_Controls.h"

#include "ui/UIShopItem.h"

namespace GGame {

void ShopPage_Controls::Fill(UIShopItem& slot, int idx) {
  slot.SetData(*Data, Data->DataList[static_cast<std::size_t>(idx)]);
}

}  // namespace GGame
