/*
 * Pages a catalogue through the shop screen's slots. SetActive finds the window of items that
 * holds the current one; page moves shift itemStartIdx and then redraw slots and dots from it. The
 * pages share the slots, so RefreshPage marks each one it fills as its own through m_page.
 */
#include "ui/ShopPage.h"

#include "ui/ShopScreen.h"
#include "ui/UIShopItem.h"

namespace GGame {

namespace {
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void ShopPage::SetActive() {
  ShopScreen* shop = Shop.Get();
  if (!shop) return;
  if (shop->Title) shop->Title->text = Name;
  if (TabBg && !shop->TabBgColors.empty()) TabBg->color = shop->TabBgColors[0];
  // Must come before ItemCount(): the colours page picks its car in GetCurrent, and the count
  // depends on that car.
  SelectedItemIdx = GetCurrent();
  itemStartIdx = 0;
  // For item 8 the window at 0 fails and the one at 6 fits, so the item lands in slot 2. An index
  // outside the catalogue leaves the first window.
  for (int start = 0; start < ItemCount(); start += kPageSize) {
    if (SelectedItemIdx >= start && SelectedItemIdx < start + kPageSize) {
      itemStartIdx = start;
      break;
    }
  }
  RefreshSelectPoint();
  if (ShowsControls()) shop->ShowControlsPreview();
  else shop->HideControlsPreview();
  RefreshPage();
}

void ShopPage::SetInactive() {
  ShopScreen* shop = Shop.Get();
  if (shop && TabBg && shop->TabBgColors.size() > 1) TabBg->color = shop->TabBgColors[1];
}

void ShopPage::RefreshPage() {
  ShopScreen* shop = Shop.Get();
  if (!shop) return;
  for (std::size_t i = 0; i < shop->ShopItems.size(); ++i) {
    UIShopItem* slot = shop->ShopItems[i].Get();
    if (!slot) continue;
    const int idx = itemStartIdx + static_cast<int>(i);
    // With 8 items and a start of 6, slots 0 and 1 show items 6 and 7 and the others are hidden.
    // This test also keeps the index given to Fill below ItemCount().
    const bool shown = idx < ItemCount();
    slot->gameObject().SetActive(shown);
    if (shown) {
      slot->m_page = this;
      Fill(*slot, idx);
    }
  }
}

void ShopPage::NextPage() {
  if (itemStartIdx + kPageSize >= ItemCount()) return;
  itemStartIdx += kPageSize;
  RefreshPage();
  RefreshSelectPoint();
}

void ShopPage::LastPage() {
  if (itemStartIdx <= 0) return;
  itemStartIdx = itemStartIdx <= kPageSize ? 0 : itemStartIdx - kPageSize;
  RefreshPage();
  RefreshSelectPoint();
}

void ShopPage::OnClickTab() {
  if (ShopScreen* shop = Shop.Get()) shop->SetPage(this);
}

void ShopPage::RefreshSelectPoint() {
  ShopScreen* shop = Shop.Get();
  if (!shop) return;
  // Rounds up: 13 items give (13 + 5) / 6 = 3 pages.
  const int pages = (ItemCount() + kPageSize - 1) / kPageSize;
  for (std::size_t i = 0; i < shop->PagePoints.size(); ++i)
    Show(shop->PagePoints[i], pages > 1 && static_cast<int>(i) < pages);
  for (std::size_t i = 0; i < shop->PageSelectPoints.size(); ++i)
    Show(shop->PageSelectPoints[i], static_cast<int>(i) == itemStartIdx / kPageSize);
}

void ShopPage::OnSelect(UIShopItem& item) {
  ShopScreen* shop = Shop.Get();
  if (!shop) return;
  // The catalogue index comes from the slot's position in the window: slot 2 with a start of 6 is
  // item 8.
  for (std::size_t i = 0; i < shop->ShopItems.size(); ++i)
    if (shop->ShopItems[i].Get() == &item) SelectedItemIdx = itemStartIdx + static_cast<int>(i);
  for (const auto& ref : shop->ShopItems)
    if (UIShopItem* slot = ref.Get()) slot->SetSelect(slot == &item);
}

void ShopPage::RefreshCurrent() {
  if (ShopScreen* shop = Shop.Get())
    for (const auto& ref : shop->ShopItems)
      if (UIShopItem* slot = ref.Get()) slot->RefreshCurrent();
}

}  // namespace GGame
